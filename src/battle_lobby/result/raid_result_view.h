// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class CharacterIconHelper;
class UILabel;
class UIProgressBar;
namespace rows {
struct Raid;
struct RaidBattleEnd;
}  // namespace rows

// A bar's value as a percentage, rounded down.
std::string BarPercentText(float value);

// Shows how a raid's boss stands after the attack, and counts down the raid's time.
class RaidResultView : public Component {
 public:
  void Show(const rows::Raid& raid, const rows::RaidBattleEnd& outcome);
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Ref<UILabel> raidBossDamageLabel;
  Ref<UILabel> raidBossRemainTimeLabel;
  Ref<UILabel> raidBossLevelLabel;
  Ref<CharacterIconHelper> raidBossTexture;
  Ref<UIProgressBar> raidBossSlider;
  float raidRemainTime = 0;
};
