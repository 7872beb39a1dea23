// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/raid/raid_reward_info_item.h"

#include "framework/core/zeto_util.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

// Shows one prize by switching on the children that suit its kind. InitItem hides all four first,
// so a slot that is filled again keeps nothing of its former prize. Reveal then activates a child
// and returns it, ready to be filled.
void RaidRewardInfoItem::InitItem(const rows::RaidRankReward& field) {
  for (const char* child : {"itemicon", "Texture", "count", "seal"})
    Owner().FindChild(child)->SetActive(false);

  if (IsRewardKind(field.reward_type, TemplateText::UNIT)) {
    Reveal("Texture")->Get<UITexture>()->picture = UnitPhoto::GetProfilePhoto(field.reward_id);
    // A unit is shown by its picture alone, so this leaves before the count is revealed.
    return;
  }
  if (IsRewardKind(field.reward_type, TemplateText::ITEM)) {
    const std::string sprite = ZetoUtil::GetItemIdConvertSpriteName(field.reward_id);
    Reveal("itemicon")->Get<UISprite>()->SetSpriteName(sprite);
  } else if (IsRewardKind(field.reward_type, TemplateText::COIN)) {
    Reveal("itemicon")->Get<UISprite>()->SetSpriteName("coin");
  } else if (IsRewardKind(field.reward_type, TemplateText::SEAL)) {
    Reveal("seal");
  } else {
    // An unknown kind leaves the slot blank, with no count either.
    return;
  }
  // Shared by items, coins and seals: a reward_count of 3 reads x3.
  Reveal("count")->Get<UILabel>()->SetText(FormatText("x{0}", field.reward_count));
}

Ref<SceneObject> RaidRewardInfoItem::Reveal(std::string_view child) {
  const Ref<SceneObject> object = Owner().FindChild(child);
  object->SetActive(true);
  return object;
}

REGISTER_COMPONENT(RaidRewardInfoItem);
