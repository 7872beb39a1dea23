// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"

// Says that the server is being maintained, and offers the news, the help and quitting.
class MaintenanceDlg : public DialogBase {
 public:
  void OnNotice() { Open("NewsPopupPanel"); }
  void OnInquiry() { Open("FAQDlg"); }
  void OnQuitApplication() { Engine::Get().Quit(); }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_METHOD(OnNotice);
    BIND_METHOD(OnInquiry);
    BIND_METHOD(OnQuitApplication);
  }

 private:
  static void Open(std::string_view dialogName) {
    DialogManager::Instance().AddDialog(dialogName, {}, {}, Dialog::BLACK_MASK);
  }
};

REGISTER_COMPONENT(MaintenanceDlg);
