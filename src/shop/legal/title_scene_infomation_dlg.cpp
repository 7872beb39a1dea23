// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/web_view_ui.h"
#include "framework/settings/url_address.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"

// The title's menu of help: the notice page, the support form and moving an account.
class TitleSceneInfomationDlg : public DialogBase {
 public:
  // Runs the title's help menu, whose buttons either switch between panels inside the dialog or
  // open something separate. The main menu leads to the support panel or the migration menu, and
  // the migration menu leads to the support panel as well. Each switch hides the panel it leaves
  // before it shows the next. The notice page, the support form and the migration input leave the
  // panels as they are.
  void OnNotice() {
    const Ref<WebViewUI> viewer = WebViewUI::Open(webViewerUIOrin_, Owner());
    viewer->SetTitle("Notice");
    viewer->SetUrl(Define::UrlAddress::Instance()->NOTICE_PAGE);
  }

  // Opens the separate "SupportDlg" dialog, whereas OnSupport shows the panel within this one.
  void OnInquiry() {
    DialogManager::Instance().AddDialog("SupportDlg", {}, {}, Dialog::BLACK_MASK);
  }

  void OnSupport() {
    mainMenuPanel_->SetActive(false);
    supportInfoPanel_->SetActive(true);
  }

  void OnMigration() {
    mainMenuPanel_->SetActive(false);
    migrationMenuPanel_->SetActive(true);
  }

  void OnMigrationMenuSupportInfo() {
    migrationMenuPanel_->SetActive(false);
    // OnSupport hides only the main menu, so the migration menu has to be hidden before this call.
    OnSupport();
  }

  void OnMigrationMenuInput() { DialogManager::Instance().AddDialog("MigrationInputDlg"); }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(webViewerUIOrin_);
    BIND_FIELD(mainMenuPanel_);
    BIND_FIELD(migrationMenuPanel_);
    BIND_FIELD(supportInfoPanel_);
    BIND_METHOD(OnNotice);
    BIND_METHOD(OnInquiry);
    BIND_METHOD(OnSupport);
    BIND_METHOD(OnMigration);
    BIND_METHOD(OnMigrationMenuSupportInfo);
    BIND_METHOD(OnMigrationMenuInput);
  }

 private:
  TemplatePtr webViewerUIOrin_;
  Ref<SceneObject> mainMenuPanel_;
  Ref<SceneObject> migrationMenuPanel_;
  Ref<SceneObject> supportInfoPanel_;
};
REGISTER_COMPONENT(TitleSceneInfomationDlg);
