// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "platform/engine/asset.h"

class HelperInfo;
class UIInput;
class UISprite;
class UITexture;

// Asks in battle whether to buy an item. It reports "Yes", which leaves it open, "Shop" or "Close".
class BuyItemYesNoDlg : public DialogBase {
 public:
  void SetItem(int itemIndex, int price, const std::string& name, const std::string& desc);
  void SetHaveCoin(int coin);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> priceLabel_;
  Ref<UILabel> haveCoinLabel_;
  Ref<UILabel> nameLabel_;
  Ref<UILabel> descLabel_;
  Ref<UISprite> itemImage_;
};

// Asks whether to add another player as a friend.
class RequestFriendDlg : public DialogBase {
 public:
  void SetPlayerData(const HelperInfo& info, PicturePtr photo);
  void SetPlayerData(int level, const std::string& nickname, PicturePtr photo);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> levelLabel_;
  Ref<UILabel> nicknameLabel_;
  Ref<UITexture> photoTex_;
};

// Asks for the player's name. Its "Ok" leaves it open, since the name may be refused.
class InputNicknameDlg : public DialogBase {
 public:
  std::string GetInputNickname() const;
  void Bind(Binder& bind) override;

 private:
  Ref<UIInput> inputID;
};
