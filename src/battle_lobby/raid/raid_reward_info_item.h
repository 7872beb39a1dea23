// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/raid_records.h"
#include "platform/engine/component.h"

// The prize of one rank. It has the children "itemicon", "Texture", "count" and "seal".
class RaidRewardInfoItem : public Component {
 public:
  void InitItem(const rows::RaidRankReward& field);

 private:
  Ref<SceneObject> Reveal(std::string_view child);
};
