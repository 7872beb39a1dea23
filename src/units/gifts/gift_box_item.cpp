// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gifts/gift_box_item.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

namespace {

using namespace Define::StringMessage;

// Fills one row of the gift box and reports its press. SetData keeps the gift's id and type for
// the later press, picks the button to show, then draws a unit by its portrait or other goods by a
// sprite and a text from Describe. OnAccept hands the kept id and type to the callback of whoever
// made the row.
constexpr char kGoodsSheet[] = "Texture/items#";

struct Goods {
  std::string sprite;
  std::string text;
};

Goods DescribeItem(int itemId, int count) {
  const auto& items = SkillItemMaster::SkillInfoList();
  // An id the catalogue doesn't know gives an empty sprite and text, the same as an unknown kind,
  // and spares at() below from throwing.
  if (!items.contains(itemId)) return {};
  return {ZetoUtil::GetItemIdConvertSpriteName(itemId),
          fmt::format("{} x {}", items.at(itemId).name_, count)};
}

// Empty for an unknown kind.
Goods Describe(const rows::ListedGift& gift) {
  // The kinds are tried in turn and the first match wins. Items alone need type_id, to tell which
  // item it is; a mail has no amount to show.
  if (IsRewardKind(gift.type, TemplateText::SEAL))
    return {"dia_android", fmt::format("{} x {}", DIAMOND, gift.count)};
  if (IsRewardKind(gift.type, TemplateText::COIN))
    return {"11_coin", fmt::format("{}{}個", COIN, gift.count)};
  if (IsRewardKind(gift.type, TemplateText::ITEM)) return DescribeItem(gift.type_id, gift.count);
  if (IsRewardKind(gift.type, TemplateText::HEART))
    return {"petaro_red", FormatText(PETIRO, gift.count)};
  if (IsRewardKind(gift.type, TemplateText::RAID_HEART))
    return {"petaro_raid", FormatText(PETIRO_RAINBOW, gift.count)};
  if (IsRewardKind(gift.type, TemplateText::CLEAR_TICKET))
    return {"clear_pass_icon", FormatText(CLEAR_TICEKT, gift.count)};
  if (IsRewardKind(gift.type, TemplateText::MAIL)) return {"present_msg", MAIL};
  return {};
}

}  // namespace

bool GiftBoxItem::IsMail(const std::string& giftType) {
  return IsRewardKind(giftType, TemplateText::MAIL);
}

void GiftBoxItem::SetData(const rows::ListedGift& gift, AcceptCallback callback) {
  giftId_ = gift.id;
  giftType_ = gift.type;
  giftTitle_ = gift.title;
  gfitMessage_ = gift.message;
  acceptCallback_ = std::move(callback);

  Owner().SetName(fmt::format("Gift{}", giftId_));
  titleLabel_->SetText(gift.title);
  // The value counts days back: 0 or less reads as today, and 3 is put into the text for days ago.
  recvDayLabel_->SetText(gift.receive_date <= 0 ? TODAY
                                                : FormatText(BEFORE_DAY, gift.receive_date));
  newMark_->SetActive(true);
  // Exactly one of the two buttons shows: a mail is opened for reading, anything else is received.
  recvButtonOb_->SetActive(!IsMail(giftType_));
  showMailButtonOb_->SetActive(IsMail(giftType_));
  // Units are split off because they use a texture and a catalogue name, and Describe would return
  // nothing for them.
  if (IsRewardKind(giftType_, TemplateText::UNIT)) {
    ShowUnit(gift.type_id);
  } else {
    ShowGoods(gift);
  }
}

void GiftBoxItem::ShowUnit(int unitId) {
  const auto unit = UnitInfoManager::Instance().GetUnitInfo(unitId);
  // An unknown unit leaves picture and label as they were; the title, day and buttons are already
  // set.
  if (!unit) return;
  // The portrait goes into the texture widget, so the goods sprite has to make way.
  contentSprite_->Owner().SetActive(false);
  contentTexture_->picture =
      CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(unitId);
  contentLabel_->SetText(unit->name);
}

void GiftBoxItem::ShowGoods(const rows::ListedGift& gift) {
  const auto [sprite, text] = Describe(gift);
  // Set before the check, so that an unknown kind clears the label even though its sprite is left
  // alone.
  contentLabel_->SetText(text);
  if (sprite.empty()) return;
  // The sheet name goes in front of the sprite's: coins become Texture/items#11_coin.
  contentSprite_->SetSpriteName(kGoodsSheet + sprite);
  // Every kind, stones and items too: a sprite left at the last row's size would stretch.
  contentSprite_->MakePixelPerfect();
}

void GiftBoxItem::OnAccept() {
  // A row given an empty callback ignores the press; calling an empty std::function would throw.
  if (acceptCallback_) acceptCallback_(giftId_, giftType_);
}

void GiftBoxItem::Bind(Binder& bind) {
  BIND_FIELD(titleLabel_);
  BIND_FIELD(contentLabel_);
  BIND_FIELD(recvDayLabel_);
  BIND_FIELD(contentSprite_);
  BIND_FIELD(contentTexture_);
  BIND_FIELD(newMark_);
  BIND_FIELD(recvButtonOb_);
  BIND_FIELD(showMailButtonOb_);
  BIND_METHOD(OnAccept);
}

REGISTER_COMPONENT(GiftBoxItem);
