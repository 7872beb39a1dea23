// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/notice/daily_bonus_item_ui.h"

#include "framework/core/zeto_util.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "startup/notice/daily_bonus_panel.h"

namespace {

// Fills one tile of the login bonus and stamps it when its turn comes. InitItem sets the day, the
// marks and the reward, and must run first, since it also stores the panel that InvokeHidePanel
// calls. ShowReward picks the label and picture by the kind of reward, and GetBonus later adds the
// stamp with its animation.
constexpr float kUnitScale = 0.8f;

}  // namespace

void DailyBonusItemUI::InitItem(int day, Ref<DailyBonusPanel> parentPanel,
                                const DailyBonusItem& item, ITEM_STATE state) {
  dayLabel_->SetText(std::to_string(day));
  parentPanel_ = parentPanel;
  itemGetAnimationSet_->SetActive(false);
  // Today's tile starts unstamped, since its state is REWARD and not USED; GetBonus stamps it
  // later.
  stampGetSprite_->SetActive(state == USED);
  currentGetBoardmask_->SetActive(state == REWARD);
  ShowReward(item);
}

void DailyBonusItemUI::ShowReward(const DailyBonusItem& item) {
  const std::string count = std::to_string(item.count_);
  // A kind that matches no branch leaves the label and the sprite as they were.
  if (IsRewardKind(item.itemType_, TemplateText::COIN)) {
    itemCountLabel_->SetText(count);
    itemSprite_->SetSpriteName("coin");
    itemSprite_->MakePixelPerfect();
  } else if (IsRewardKind(item.itemType_, TemplateText::SEAL)) {
    itemCountLabel_->SetText("x" + count);
    itemSprite_->SetSpriteName("dia_android");
  } else if (IsRewardKind(item.itemType_, TemplateText::UNIT)) {
    ShowUnit(item.id_);
  } else if (IsRewardKind(item.itemType_, TemplateText::ITEM)) {
    itemCountLabel_->SetText("x" + count);
    const std::string sprite = ZetoUtil::GetItemIdConvertSpriteName(item.id_);
    // Without a sprite for this id the tile keeps the sprite it already had.
    if (!sprite.empty()) itemSprite_->SetSpriteName(sprite);
  } else if (IsRewardKind(item.itemType_, TemplateText::HEART)) {
    itemCountLabel_->SetText("x" + count);
    itemSprite_->SetSpriteName("petaro_red");
    itemSprite_->MakePixelPerfect();
  }
}

void DailyBonusItemUI::ShowUnit(int unitId) {
  itemCountLabel_->SetText("");
  // A unit is drawn by the texture, so the sprite must go or both would show.
  itemSprite_->Owner().SetActive(false);
  itemTexture_->picture = UnitPhoto::GetUnitBodyPhoto(unitId);
  itemTexture_->MakePixelPerfect();
  // The scaling starts from the size that MakePixelPerfect set and cuts off the fraction: a width
  // of 301 becomes 240.8 and then 240.
  itemTexture_->SetSize(Vec2(glm::ivec2(itemTexture_->Size() * kUnitScale)));
}

void DailyBonusItemUI::GetBonus() {
  itemGetAnimationSet_->SetActive(true);
  stampGetSprite_->SetActive(true);
}

void DailyBonusItemUI::InvokeHidePanel() {
  parentPanel_->HidePanel();
}

void DailyBonusItemUI::Bind(Binder& bind) {
  BIND_FIELD(itemSprite_);
  BIND_FIELD(itemTexture_);
  BIND_FIELD(itemCountLabel_);
  BIND_FIELD(dayLabel_);
  BIND_FIELD(currentGetBoardmask_);
  BIND_FIELD(itemGetAnimationSet_);
  BIND_FIELD(stampGetSprite_);
  BIND_METHOD(InvokeHidePanel);
}
REGISTER_COMPONENT(DailyBonusItemUI);
