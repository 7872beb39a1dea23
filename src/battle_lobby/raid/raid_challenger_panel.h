// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/raid_records.h"
#include "platform/engine/component.h"

class RaidMainPanel;
class UILabel;
class UITexture;

// Tells who is attacking the boss just now, and counts down to the end of that attack.
class RaidChallengerPanel : public Component {
 public:
  void ShowPanel(Ref<RaidMainPanel> parentPanel, const rows::Raid& raiddata);
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Ref<UITexture> anotherChallengerTexture_;
  Ref<UILabel> anotherChallengerRemainTimeLabel_;
  Ref<UILabel> anotherChallengerNicknameLabel_;
  Ref<UILabel> anotherChallengerLvLabel_;
  rows::Raid raidData_;
  Ref<RaidMainPanel> parentPanel_;
};
