// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/confirm_dialogs.h"

#include "framework/core/zeto_util.h"
#include "framework/player/friend_info.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

// Fills the widgets of three dialogs that take their opening, closing and button reports from
// DialogBase. The setters write straight into the widgets and keep no copy of the data, so the
// fields named in Bind must be bound before a setter is called.
void BuyItemYesNoDlg::SetItem(int itemIndex, int price, const std::string& name,
                              const std::string& desc) {
  const std::string sprite = ZetoUtil::GetItemIdConvertSpriteName(itemIndex);
  // An id without a picture, such as 6, leaves the sprite as it was instead of blanking it.
  if (!sprite.empty()) itemImage_->SetSpriteName(sprite);
  nameLabel_->SetText(name);
  descLabel_->SetText(desc);
  priceLabel_->SetText(std::to_string(price));
}

void BuyItemYesNoDlg::SetHaveCoin(int coin) {
  haveCoinLabel_->SetText(std::to_string(coin));
}

void BuyItemYesNoDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(priceLabel_);
  BIND_FIELD(haveCoinLabel_);
  BIND_FIELD(nameLabel_);
  BIND_FIELD(descLabel_);
  BIND_FIELD(itemImage_);
}

// Only unpacks the level and nickname; the overload below does the work.
void RequestFriendDlg::SetPlayerData(const HelperInfo& info, PicturePtr photo) {
  SetPlayerData(info.level_, info.nickname_, std::move(photo));
}

void RequestFriendDlg::SetPlayerData(int level, const std::string& nickname, PicturePtr photo) {
  levelLabel_->SetText(fmt::format("Lv.{}", level));
  // A nickname is text that a player chose, hence SetPlainText where the other labels use SetText.
  nicknameLabel_->SetPlainText(nickname);
  photoTex_->picture = std::move(photo);
}

void RequestFriendDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(levelLabel_);
  BIND_FIELD(nicknameLabel_);
  BIND_FIELD(photoTex_);
}

// Reads the input as it stands at the call, so ask while the dialog still exists.
std::string InputNicknameDlg::GetInputNickname() const {
  return inputID->Value();
}

void InputNicknameDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(inputID);
}

REGISTER_COMPONENT(BuyItemYesNoDlg);
REGISTER_COMPONENT(RequestFriendDlg);
REGISTER_COMPONENT(InputNicknameDlg);
