// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/services/facebook_manager.h"
#include "platform/engine/template.h"

class UISlider;
class UIToggle;

// The dialog "OptionDlg": the sound and notification switches, and the way to every service around
// the account. One of its sub-panels shows at a time.
class OptionDlg : public DialogBase {
 public:
  // The paid and the free balances that it reports.
  void SetCurrenyReport(int seal, int freeSeal, int coin, int freeCoin);
  void OpenWebUrl(const std::string& title, const std::string& url);

  void Bind(Binder& bind) override;

  // Tells the backend of the signed-in player's social id, once its profile has come.
  static void RegistFacebookId();

 private:
  void OnEnable() override;
  void Update() override;
  void BindHandlers(Binder& bind);

  void BgmCheck();
  void SeCheck();
  void NotiCheck();
  void Save() const;

  void Clear();
  void ShowOnly(Ref<SceneObject> panel);
  void OnBack() { ShowOnly(baseMenuPanel_); }
  void OnSupportFaq() { ShowOnly(supportAndFaqPanel_); }
  void OnTerms() { ShowOnly(TermPanel_); }
  void OnBuyInfo() { ShowOnly(currecyReportPanel_); }
  void OnCurrenyReport() { ShowOnly(currecyReportPanel_); }
  void OnSerialCode() { ShowOnly(promotionCodePanel_); }
  void OnMigration() { ShowOnly(supportIdCreatePanel_); }

  static void Open(std::string_view dialogName);
  void OnNotice() { Open("NewsPopupPanel"); }
  void OnHelp() { Open("FAQDlg"); }
  void OnInquiry() { Open("SupportDlg"); }
  void OnMigrationGet() { Open("MigrationGetDlg"); }
  void OnMigrationInput() { Open("MigrationInputDlg"); }
  void OnTermsView() { Open("TermofUseDlg"); }
  void OnPrivacyPolicy() { Open("PrivacyPolicyDlg"); }
  void OnPaymentLaw() { Open("PaymentLawDlg"); }
  void OnCommercialLaw() { Open("CommercialLawDlg"); }
  void OnLicense() { Open("LicenseDlg"); }
  void OnSite();

  void OnRequestRemovePlayer();
  void RemoveCheck();
  void OnRemovePlayer();

  void OnFacebookLogin();
  void OnFacebookLogout();
  void FacebookLoginCallback(bool success);
  static void FacebookMyInfoCallback(const FacebookManager::User& info);
  void ShowFacebookButtons(bool signedIn);

  TemplatePtr webViewerUIOrin_;
  Ref<SceneObject> baseMenuPanel_;
  Ref<SceneObject> supportAndFaqPanel_;
  Ref<SceneObject> promotionCodePanel_;
  Ref<SceneObject> currecyReportPanel_;
  Ref<SceneObject> TermPanel_;
  Ref<SceneObject> supportIdCreatePanel_;
  Ref<SceneObject> removePanel_;
  Ref<SceneObject> facebookLoginBt_;
  Ref<SceneObject> facebookLogoutBt_;
  Ref<UIToggle> bgmToggle_;
  Ref<UIToggle> seToggle_;
  Ref<UIToggle> notiToggle_;
  Ref<UIToggle> checkRemove_;
  Ref<SceneObject> removeBt_;
  Ref<UISlider> removeSlider_;
  Ref<SceneObject> removeScroll_;
  Ref<SceneObject> newIcon;
};
