// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_panel.h"

// The terms of use. It opens without popping up, since the page above it would not follow.
class TermofUseDlg : public DialogBase {
 private:
  void Start() override {}
};
REGISTER_COMPONENT(TermofUseDlg);

// Marks the privacy policy's dialog.
class PrivacyPolicyDlg : public Component {};
REGISTER_COMPONENT(PrivacyPolicyDlg);

// A legal text that comes with its template and scrolls above the dialog's frame.
class LegalTextDlg : public DialogBase {
 public:
  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(comment);
  }

 private:
  void Start() override { comment->SetDepth(Get<UIPanel>()->Depth() + 1); }

  Ref<UIPanel> comment;
};

class CommercialLawDlg : public LegalTextDlg {};
REGISTER_COMPONENT(CommercialLawDlg);

class PaymentLawDlg : public LegalTextDlg {};
REGISTER_COMPONENT(PaymentLawDlg);

class LicenseDlg : public LegalTextDlg {};
REGISTER_COMPONENT(LicenseDlg);

// Asks to accept the terms. It reports "YES", "NO" or "SHOWTERMS".
class ConfirmTermsDlg : public DialogBase {
 public:
  void OnShowTerms() {
    DialogManager::Instance().AddDialog("TermofUseDlg", {}, {}, Dialog::BLACK_MASK);
  }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_METHOD(OnShowTerms);
  }
};
REGISTER_COMPONENT(ConfirmTermsDlg);
