// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby's buttons that open a dialog.

#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "platform/ui/ui_label.h"
#include "shop/options/option_dlg.h"
#include "startup/lobby/lobby_button.h"
#include "startup/lobby/lobby_menu_button.h"

// A button inside the menu. What the player does in its dialog may change the menu's marks.
class LobbyMenuEntry : public LobbyButton {
 public:
  void Bind(Binder& bind) override {
    LobbyButton::Bind(bind);
    BIND_FIELD(iconControl_);
  }

 protected:
  DialogBase::DialogCallback UpdateMarks() {
    return WhileAlive([this](const std::string&) { iconControl_->GetMarkData(); });
  }

  Ref<SceneObject> Open(std::string_view dialogName) {
    return DialogManager::Instance().AddDialog(dialogName, "", UpdateMarks(), Dialog::BLACK_MASK);
  }

 private:
  Ref<LobbyMenuButton> iconControl_;
};

class LobbyGiftBoxPopupButton : public LobbyMenuEntry {
 public:
  void OnClick() override { Open("GiftBoxPopupPanel"); }
};
REGISTER_COMPONENT(LobbyGiftBoxPopupButton);

class LobbyOptionPopupButton : public LobbyMenuEntry {
 public:
  void OnClick() override {
    const UserInfoManager& user = UserInfoManager::Instance();
    if (const Ref<SceneObject> dialog = Open("OptionDlg")) {
      dialog->Get<OptionDlg>()->SetCurrenyReport(user.Seal, user.FreeSeal, user.Coin,
                                                 user.FreeCoin);
    }
  }
};
REGISTER_COMPONENT(LobbyOptionPopupButton);

class LobbyShopButton : public LobbyMenuEntry {
 public:
  void OnClick() override { OpenShop(ShopTab::SEAL, UpdateMarks()); }
};
REGISTER_COMPONENT(LobbyShopButton);

class LobbyBoosterShopButton : public LobbyButton {
 public:
  void OnClick() override {
    DialogManager::Instance().AddDialog("BoosterShopDlg", {}, {}, Dialog::BLACK_MASK);
  }
};
REGISTER_COMPONENT(LobbyBoosterShopButton);

// Shows how far the stamina lies above what recovers by itself; below that, there is none to spare.
class LivesButtonController : public Component {
 public:
  void ShowPanel() { DialogManager::Instance().AddDialog("LivesPanel"); }
  void UpdateLifesUI(int amount) { label->SetText(std::to_string(amount)); }

  void Bind(Binder& bind) override {
    BIND_FIELD(label);
    BIND_METHOD(ShowPanel);
    BIND_METHOD(UpdateLifesUI);
  }

 private:
  static constexpr int kFullStamina = 5;

  // Stamina changes while the menu is open, by gifts received from it or by the clock, so the
  // count follows it rather than stay as the menu first found it.
  void Update() override {
    const int spare = std::max(0, UserInfoManager::Instance().Heart - kFullStamina);
    if (spare != shown_) UpdateLifesUI(shown_ = spare);
  }

  Ref<UILabel> label;
  int shown_ = -1;
};
REGISTER_COMPONENT(LivesButtonController);
