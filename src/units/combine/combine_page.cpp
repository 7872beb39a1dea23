// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/combine_page.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/combine/combine_target.h"
#include "units/panels/rarity_frames.h"

namespace {

// Holds what the combine pages have in common: waiting for the data, then showing the target and
// what it would gain. Each activation clears bSettingComplete and starts a task that shows the
// target, calls the derived page's SetUp and only then sets the flag. Gains come from building the
// battle stats twice, for now and for afterwards, and subtracting.
UnitInfoForBattle TargetStatsAt(int level, int moreCopies) {
  const PlayerUnitData& target = *CombineTarget();
  UnitInfoForBattle stats(UnitInfoManager::Instance().RequireUnitInfo(target.UnitId));
  stats.SetUserData(level, target.SpecialComposeCount + moreCopies);
  return stats;
}

// With 120 before and 150 after, the labels read "120" and "+ 30".
void ShowStat(UILabel& current, UILabel& gain, int before, int after) {
  current.SetText(std::to_string(before));
  gain.SetText(FormatText("+ {0}", after - before));
}

}  // namespace

void CombinePage::OnEnable() {
  // Remains false while the data loads, and for this whole activation when there is no target.
  bSettingComplete = false;
  StartTask(WaitForDataLoad());
}

Task CombinePage::WaitForDataLoad() {
  // The rest of the page wakes after this component.
  co_await EndOfFrame();
  co_await WaitUntil([] { return UnitInfoManager::Instance().IsSettingComplete(); });
  // ShowTarget and the other helpers dereference the target without a test, so the set-up ends
  // here when there is none.
  if (!CombineTarget()) co_return;
  ShowTarget();
  SetUp();
  bSettingComplete = true;
}

// Needs a target, as do the methods below.
int CombinePage::TargetLevel() {
  return UnitInfoManager::Instance().GetUnitLevel(CombineTarget()->Exp);
}

void CombinePage::ShowTarget() {
  PlayerUnitData& target = *CombineTarget();
  const UnitInfo& info = *target.GetUnitInfo();
  combineMainUnitIcon->SetBodyTexture(target.UnitId);
  SetRarityFrame(*mainUnitFrame, "small_chara_board_{0}", info.rare, FrameRule::A);
  mainUnitTypeIcon->SetSpriteName(ZetoUtil::GetUnitTypeBIGSpriteName(info.type));
  mainUnitLevelLabel->SetText(FormatText("Lv.{0}", target.Level));
}

void CombinePage::ShowStats(int levelAfter, int moreCopies) {
  const UnitInfoForBattle before = TargetStatsAt(TargetLevel(), 0);
  const UnitInfoForBattle after = TargetStatsAt(levelAfter, moreCopies);
  currentLevelLabel->SetText(std::to_string(CombineTarget()->Level));
  ShowStat(*currentHPLabel, *combineHPLabel, before.GetHP(), after.GetHP());
  ShowStat(*currentAttackLabel, *combineAttackLabel, before.GetAttackPower(),
           after.GetAttackPower());
  ShowStat(*currentSigenLabel, *combineSigenLabel, before.GetSigen(), after.GetSigen());
}

void CombinePage::BackUpTarget() {
  // A copy and not the shared pointer: TakeComposition writes the new values into the inventory's
  // own record, and a shared one would make before and after look the same.
  backupCombinePlayerUnitData_ = std::make_shared<PlayerUnitData>(*CombineTarget());
  // TakeComposition also calls SetUserData on the target's unit info, so the copy is not left
  // holding that one.
  backupCombinePlayerUnitData_->SetUnitInfo(nullptr);
}

void CombinePage::Bind(Binder& bind) {
  BIND_FIELD(combineMainUnitIcon);
  BIND_FIELD(mainUnitFrame);
  BIND_FIELD(mainUnitTypeIcon);
  BIND_FIELD(mainUnitLevelLabel);
  BIND_FIELD(combineLevelLabel);
  BIND_FIELD(combineHPLabel);
  BIND_FIELD(combineAttackLabel);
  BIND_FIELD(combineSigenLabel);
  BIND_FIELD(currentLevelLabel);
  BIND_FIELD(currentHPLabel);
  BIND_FIELD(currentAttackLabel);
  BIND_FIELD(currentSigenLabel);
}
