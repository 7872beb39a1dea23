// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/raid_records.h"
#include "platform/engine/component.h"

class UILabel;
class UISprite;
class UITexture;

// One attacker in a raid's ranking. A tap shows their team.
class RaidRankPlayerScrollItem : public Component {
 public:
  void InitItem(int rank, const rows::RaidScore& field);
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> rankLabel_;
  Ref<UILabel> nameLabel_;
  Ref<UILabel> lvLabel_;
  Ref<UILabel> scoreLabel_;
  Ref<UITexture> playerTexture_;
  rows::RaidScore rankPlayerData_;
  Ref<UISprite> medalSprite_;
  Ref<SceneObject> LvMax;
};
