// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/battle_result_panel_unit_item.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite_animation.h"
#include "units/panels/experience_progress_bar.h"

// Shows one unit's row on the result screen, with its picture, its level and a bar that fills from
// the Exp in the player's inventory up to the given total. The old value is read here, so this has
// to run before the result's new totals are written to the inventory, or the gain would come out
// as zero. While the bar fills, each level it reports comes back through a callback that renews
// the label and replays the effect.
void BattleResultPanelUnitItem::InitData(std::int64_t uid, int exp) {
  const UnitDataPtr unit = UserInfoManager::Instance().GetMyInventoryUnit(uid);
  iconHelper_->SetBodyTexture(unit->UnitId);
  // First, since the gain's very first step may already cross a level.
  lvUpEffectSprite->SetActive(false);
  expBar_->SetTable(UnitInfoManager::Instance().GetUnitExpTable());
  expBar_->SetExp(unit->Exp);
  // The parameter is a total, not a gain: 1200 owned and 1500 passed in animate 300.
  expBar_->AddExpWithAnimation(exp - unit->Exp,
                               WhileAlive(&BattleResultPanelUnitItem::OnLevelUpCallback), {});
  ShowLevel(expBar_->GetLevel());
}

void BattleResultPanelUnitItem::SkipAnimation() {
  expBar_->SkipAddExpAnimation();
}

void BattleResultPanelUnitItem::OnLevelUpCallback(int level) {
  ShowLevel(level);
  lvUpEffectSprite->SetActive(true);
  lvUpEffectSpriteAnimation->Owner().SetActive(true);
  // Starts from the first picture again, since one gain can cross several levels.
  lvUpEffectSpriteAnimation->Restart();
}

void BattleResultPanelUnitItem::ShowLevel(int level) {
  lvLabel->SetText(FormatText("Lv.{0}", level));
}

void BattleResultPanelUnitItem::Bind(Binder& bind) {
  BIND_FIELD(iconHelper_);
  BIND_FIELD(expBar_);
  BIND_FIELD(lvLabel);
  BIND_FIELD(lvUpEffectSprite);
  BIND_FIELD(lvUpEffectSpriteAnimation);
}

REGISTER_COMPONENT(BattleResultPanelUnitItem);
