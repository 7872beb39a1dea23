// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/options/option_dlg.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_address.h"
#include "framework/player/new_mark_manager.h"
#include "framework/services/game_notification_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/services/web_view_ui.h"
#include "framework/settings/url_address.h"
#include "network/shared/template_text.h"
#include "platform/device/desktop.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "shop/account/account_removal.h"
#include "shop/options/currency_report.h"
#include "shop/options/setup_file.h"

// Drives the option menu: it loads the saved switches into the toggles, applies a changed toggle
// at once and writes it back, and leads to the sub-panels, dialogs and web pages. Enabling the
// dialog reads the setup file, and from then on the toggles are the source that Save copies from.
// Moving between sub-panels goes through ShowOnly, which hides them all before it shows one.
// Account removal has its own panel, whose button stays locked until the box is ticked.
void OptionDlg::OnEnable() {
  // A toggle that changes saves all three, so the file is read once, before any of them is set.
  const SetupFile setup;
  bgmToggle_->SetValue(setup.IsOn(TemplateText::BACKGROUND_MUSIC));
  seToggle_->SetValue(setup.IsOn(TemplateText::SOUND_EFFECT));
  notiToggle_->SetValue(setup.IsOn(TemplateText::NOTIFICATION));
}

void OptionDlg::Update() {
  // Asked anew on each update, so the icon goes out without a notification once the news no longer
  // counts as new.
  newIcon->SetActive(NewMarks(NewMarkManager::NEWS).IsNew());
}

void OptionDlg::SetCurrenyReport(int seal, int freeSeal, int coin, int freeCoin) {
  currecyReportPanel_->Get<CurrencyReport>()->SetCurrency(seal, freeSeal, coin, freeCoin);
}

void OptionDlg::OpenWebUrl(const std::string& title, const std::string& url) {
  const Ref<WebViewUI> viewer = WebViewUI::Open(webViewerUIOrin_, Owner());
  viewer->SetTitle(title);
  viewer->SetUrl(url);
}

void OptionDlg::BgmCheck() {
  // The toggle says "on" while the manager expects "mute", hence the negation. Notifications below
  // take the value as it is.
  SoundManager::Instance().BgmMute(!bgmToggle_->Value());
  Save();
}

void OptionDlg::SeCheck() {
  SoundManager::Instance().EffectMute(!seToggle_->Value());
  Save();
}

void OptionDlg::NotiCheck() {
  GameNotificationManager::Instance().LocalPush(notiToggle_->Value());
  Save();
}

void OptionDlg::Save() const {
  // The constructor loads the file first, so the three values are set on top of what it already
  // holds.
  SetupFile setup;
  setup.Set(TemplateText::BACKGROUND_MUSIC, bgmToggle_->Value());
  setup.Set(TemplateText::SOUND_EFFECT, seToggle_->Value());
  setup.Set(TemplateText::NOTIFICATION, notiToggle_->Value());
  setup.Save();
}

void OptionDlg::Clear() {
  // A sub-panel missing from this list would stay visible behind the next one shown, so a new
  // panel has to be added here as well as in Bind.
  for (const Ref<SceneObject>& panel :
       {baseMenuPanel_, promotionCodePanel_, currecyReportPanel_, TermPanel_, supportIdCreatePanel_,
        supportAndFaqPanel_, removePanel_}) {
    panel->SetActive(false);
  }
}

void OptionDlg::ShowOnly(Ref<SceneObject> panel) {
  // Hiding comes first because the wanted panel is itself in the list that Clear switches off.
  Clear();
  panel->SetActive(true);
}

void OptionDlg::Open(std::string_view dialogName) {
  DialogManager::Instance().AddDialog(dialogName, {}, {}, Dialog::BLACK_MASK);
}

void OptionDlg::OnSite() {
  OpenAddressOrTell(Define::UrlAddress::Instance()->OFFICIAL_SITE);
}

void OptionDlg::OnRequestRemovePlayer() {
  // The panel is shown first, then put back to its starting state, so that a second visit finds
  // neither an old scroll position nor a ticked box.
  ShowOnly(removePanel_);
  removeSlider_->SetValue(0);
  removeScroll_->Get<UIScrollView>()->ResetPosition();
  checkRemove_->SetValue(false);
  // Called directly so that the button is locked even if the box was already clear and setting it
  // changed nothing.
  RemoveCheck();
}

void OptionDlg::RemoveCheck() {
  removeBt_->Get<UIButton>()->SetInteractable(checkRemove_->Value());
}

void OptionDlg::OnRemovePlayer() {
  RemoveAccount();
}

void OptionDlg::Bind(Binder& bind) {
  // The base class binds its own fields, which this override would otherwise leave out.
  DialogBase::Bind(bind);
  BIND_FIELD(webViewerUIOrin_);
  BIND_FIELD(baseMenuPanel_);
  BIND_FIELD(supportAndFaqPanel_);
  BIND_FIELD(promotionCodePanel_);
  BIND_FIELD(currecyReportPanel_);
  BIND_FIELD(TermPanel_);
  BIND_FIELD(supportIdCreatePanel_);
  BIND_FIELD(removePanel_);
  BIND_FIELD(facebookLoginBt_);
  BIND_FIELD(facebookLogoutBt_);
  BIND_FIELD(bgmToggle_);
  BIND_FIELD(seToggle_);
  BIND_FIELD(notiToggle_);
  BIND_FIELD(checkRemove_);
  BIND_FIELD(removeBt_);
  BIND_FIELD(removeSlider_);
  BIND_FIELD(removeScroll_);
  BIND_FIELD(newIcon);
  BindHandlers(bind);
}

void OptionDlg::BindHandlers(Binder& bind) {
  BIND_METHOD(BgmCheck);
  BIND_METHOD(SeCheck);
  BIND_METHOD(NotiCheck);
  BIND_METHOD(OnBack);
  BIND_METHOD(OnSupportFaq);
  BIND_METHOD(OnTerms);
  BIND_METHOD(OnBuyInfo);
  BIND_METHOD(OnCurrenyReport);
  BIND_METHOD(OnSerialCode);
  BIND_METHOD(OnMigration);
  BIND_METHOD(OnNotice);
  BIND_METHOD(OnHelp);
  BIND_METHOD(OnInquiry);
  BIND_METHOD(OnMigrationGet);
  BIND_METHOD(OnMigrationInput);
  BIND_METHOD(OnTermsView);
  BIND_METHOD(OnPrivacyPolicy);
  BIND_METHOD(OnPaymentLaw);
  BIND_METHOD(OnCommercialLaw);
  BIND_METHOD(OnLicense);
  BIND_METHOD(OnSite);
  BIND_METHOD(OnRequestRemovePlayer);
  BIND_METHOD(OnRemovePlayer);
  BIND_METHOD(OnFacebookLogin);
  BIND_METHOD(OnFacebookLogout);
  BIND_METHOD(RemoveCheck);
}

REGISTER_COMPONENT(OptionDlg);
