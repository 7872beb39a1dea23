// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/power_up/growth_panel.h"

#include "framework/catalogue/unit_info_manager.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/panels/rarity_frames.h"

// Fills the whole panel from the unit's state after growth, and uses `before` only for the log and
// the old stats. `after` must not be null: it is read at once, so the derived panels check it
// first.
void GrowthPanel::ShowGrowth(const PlayerUnitData& before, int composeCountBefore,
                             UnitDataPtr after, std::string_view levelFormat) {
  CLog::Log(FormatText("level {0} -> {1}, exp {2} -> {3}", before.Level, after->Level, before.Exp,
                       after->Exp));
  // ShownCap and ExpText read this field, so it has to be set before the labels are filled.
  // OnLevelUp relies on it later as well.
  targetUnitData = after;
  Owner().SetActive(true);
  const UnitInfo& master = UnitInfoManager::Instance().RequireUnitInfo(after->UnitId);
  SetRarityFrame(*charaBox, "small_chara_board_{0}", master.rare, FrameRule::B);
  iconHelper->SetBodyTexture(after->UnitId);
  gradeOb->InitGrade(master.rare);
  levelLabel->SetText(FormatText(levelFormat, after->Level, ShownCap()));
  nameLabel->SetText(master.name);
  expLabel->SetText(ExpText());

  // Both sides start from the same catalogue entry, so they differ only by level and compose
  // count. The count before is passed separately because `before` may be the same record as
  // `after`.
  UnitInfoForBattle oldStats(master);
  UnitInfoForBattle newStats(master);
  oldStats.SetUserData(before.Level, composeCountBefore);
  newStats.SetUserData(after->Level, after->SpecialComposeCount);
  ShowStats(oldStats, newStats);
}

int GrowthPanel::ShownCap() const {
  return targetUnitData->LevelCap();
}

// The table holds running totals, with level 1 at index 0. With totals 0, 100, 250 and a level 2
// unit at 130, the start is 100 and the span 150, which gives 30/150. The level must be at least
// 1, or at() throws.
std::string GrowthPanel::ExpText() const {
  const std::vector<int>& table = UnitInfoManager::Instance().GetUnitExpTable();
  const int level = targetUnitData->Level;
  const int start = table.at(level - 1);
  // At the cap there is no next level to measure, and table.at(level) could lie past the table's
  // end, so the total at which the cap begins is used.
  const int span = level < ShownCap() ? table.at(level) - start : table.at(ShownCap() - 1);
  return FormatText("[fcfb03]{0}[ccfdcc]/{1}", targetUnitData->Exp - start, span);
}

// The second column shows the gain and not the new value: 120 growing to 150 reads 120 and +30.
// Labels are found by name, so both sets need a child for each of the three names.
void GrowthPanel::ShowStats(const UnitInfoForBattle& before, const UnitInfoForBattle& after) const {
  const auto show = [this](const char* label, int oldValue, int newValue) {
    beforeLabelSet->FindChild(label)->Get<UILabel>()->SetText(std::to_string(oldValue));
    afterLabelSet->FindChild(label)->Get<UILabel>()->SetText(
        FormatText("+{0}", newValue - oldValue));
  };
  show("AtkLabel", before.GetAttackPower(), after.GetAttackPower());
  show("HpLabel", before.GetHP(), after.GetHP());
  show("SigenLabel", before.GetSigen(), after.GetSigen());
}

// The level comes from the caller and not from the unit, so the label can pass through levels
// between the old and the new one. The cap is read from the unit, so ShowGrowth must have run
// before.
void GrowthPanel::OnLevelUp(int lv) {
  levelLabel->SetText(FormatText("Lv {0}/{1}", lv, ShownCap()));
  for (const auto& effect : lvEffectAnimation) effect->SetActive(true);
}

void GrowthPanel::Bind(Binder& bind) {
  BIND_FIELD(iconHelper);
  BIND_FIELD(gradeOb);
  BIND_FIELD(beforeLabelSet);
  BIND_FIELD(afterLabelSet);
  BIND_FIELD(levelLabel);
  BIND_FIELD(nameLabel);
  BIND_FIELD(expLabel);
  BIND_FIELD(lvEffectAnimation);
  BIND_FIELD(charaBox);
  BIND_METHOD(OnLevelUp);
}
