// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/extra_bonus_icons.h"

#include "framework/core/zeto_util.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

// Turns a list of bonuses into one icon for each kind present, or the no-bonus sign when the list
// is empty. Icons are only switched on here, not off, so they have to start out hidden. Two
// bonuses of one kind share an icon: coin entries of 100 and 50 end up showing 50, not 150.
void ExtraBonusIcons::Show(const std::vector<NetworkCommClass::Reward>& bonuses) {
  noBonus_->SetActive(bonuses.empty());
  for (const auto& bonus : bonuses) {
    if (IsRewardKind(bonus.reward_type, TemplateText::ITEM)) {
      rewardItem_->Owner().SetActive(true);
      const std::string sprite = ZetoUtil::GetItemIdConvertSpriteName(bonus.item_id);
      // An item whose sprite is not found leaves the icon with the sprite it already has.
      if (rewardItem_->FindSprite(sprite)) rewardItem_->SetSpriteName(sprite);
    } else if (IsRewardKind(bonus.reward_type, TemplateText::UNIT)) {
      rewardUnitTexture->Owner().SetActive(true);
      rewardUnitTexture->SetBodyTexture(bonus.unit_id);
    } else if (IsRewardKind(bonus.reward_type, TemplateText::COIN)) {
      rewardCoin_->SetActive(true);
      rewardCoinCount_->SetText(std::to_string(bonus.reward_count));
    }
  }
  // Asked for last, so that the layout takes in the icons just switched on.
  Get<UIGrid>()->RepositionLater();
}

void ExtraBonusIcons::Bind(Binder& bind) {
  BIND_FIELD(noBonus_);
  BIND_FIELD(rewardCoin_);
  BIND_FIELD(rewardCoinCount_);
  BIND_FIELD(rewardItem_);
  BIND_FIELD(rewardUnitTexture);
}

REGISTER_COMPONENT(ExtraBonusIcons);
