// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/raid_result_view.h"

#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/raid/raid_display.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"

// Fills the raid view once from the raid and the battle's outcome, then counts the time down by
// itself in Update. Percentages are rounded down, so 0.999 reads 99% and a boss that has lost any
// health does not show 100%.
std::string BarPercentText(float value) {
  return FormatText("{0:N0}%", std::floor(value * 100));
}

void RaidResultView::Show(const rows::Raid& raid, const rows::RaidBattleEnd& outcome) {
  // The raid's time dates from when it was listed, so what has passed since comes off: 600 less 45
  // leaves 555.
  raidRemainTime = raid.remain_time - SecondsSinceListed(raid);
  raidBossTexture->SetBodyTexture(raid.boss_id);
  raidBossDamageLabel->SetText(GroupDigits(outcome.score));
  raidBossLevelLabel->SetText(FormatText("Lv.{0}", raid.level));

  const int maxHp = BattleDataController::Instance().GetRaidBossMaxHp();
  // The cast keeps the fraction: 2500 of 10000 gives 0.25. A maximum of zero shows an empty bar
  // instead of dividing.
  raidBossSlider->SetValue(maxHp > 0 ? static_cast<float>(outcome.boss_hp) / maxHp : 0);
  const Ref<UILabel> percent = raidBossSlider->Owner().FindChild("Label")->Get<UILabel>();
  percent->SetText(BarPercentText(raidBossSlider->Value()));
}

void RaidResultView::Update() {
  // Stops at zero, so the countdown never turns negative.
  raidRemainTime = std::max(raidRemainTime - Time::Delta(), 0.0f);
  raidBossRemainTimeLabel->SetText(CountdownText(raidRemainTime));
}

void RaidResultView::Bind(Binder& bind) {
  BIND_FIELD(raidBossDamageLabel);
  BIND_FIELD(raidBossRemainTimeLabel);
  BIND_FIELD(raidBossLevelLabel);
  BIND_FIELD(raidBossTexture);
  BIND_FIELD(raidBossSlider);
}

REGISTER_COMPONENT(RaidResultView);
