// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "network/records/api_command.h"
#include "network/shared/response_code.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_input.h"
#include "rules/player/player_function.h"
#include "shop/account/account_removal.h"
#include "shop/account/migration_preview.h"

namespace Message = Define::StringMessage;

// The dialog "MigrationInputDlg": takes over the account whose id and password are typed.
class MigrationInputPanel : public DialogBase {
 public:
  // Starts the first of two round trips. The preview changes nothing yet: its answer becomes a
  // question, and only "Yes" there sends the migration itself.
  void OnOk() {
    const auto request = Typed<APIPreviewMigrationReq>();
    // Tested after the dashes are taken out, so an id of "--" counts as empty and nothing is sent.
    if (request.support_id.empty() || request.support_pwd.empty()) {
      DialogManager::Instance().AddDialog("DefaultOk", Message::NOT_INPUT_MIGRATION_INFO);
      return;
    }
    NetworkProcesser::Request<APIPreviewMigrationRes>(APICommand::PREVIEW_MIGRATION, request,
                                                      PlayerFunction::preview_migration,
                                                      {.handledCodes = {kNoSuchAccount}})
        .Then(WhileAlive(&MigrationInputPanel::ResponsPreviewMigration));
  }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(idInput_);
    BIND_FIELD(pwInput_);
    BIND_METHOD(OnOk);
  }

 private:
  static constexpr int kNoSuchAccount = ResponseCode::NOT_FOUND_PLAYER;

  // Both request records have the same two fields, so the preview and the migration read the
  // inputs in the same way.
  template <class Request>
  Request Typed() const {
    Request request;
    // SupportInfoPanel shows the id in groups, so "1234-5678" may be typed as it is seen and goes
    // out as "12345678". The password is sent exactly as typed.
    request.support_id = ReplaceAll(idInput_->Value(), "-", "");
    request.support_pwd = pwInput_->Value();
    return request;
  }

  void ResponsPreviewMigration(const backend::Result<APIPreviewMigrationRes>& answer) {
    if (!answer) return;
    // A handled code still arrives as a successful result, so it is checked by itself, and before
    // the first row is read below.
    if (answer->result == kNoSuchAccount) {
      DialogManager::Instance().AddDialog("ErrorDlg", Message::NOT_FOUND_MIGRATION_INFO);
      return;
    }
    // The balances are worded for a move to Android, whichever platform the account comes from.
    DialogManager::Instance().AddDialog(
        "DefaultYesNo", MigrationPreviewText(answer->field.at(0), TemplateText::OS_ANDROID),
        WhileAlive(&MigrationInputPanel::MigrationMsgBoxCallback));
  }

  void MigrationMsgBoxCallback(const std::string& buttonId) {
    if (buttonId != "Yes") return;
    // Built afresh from the inputs, not kept from the preview, so it carries what the fields hold
    // when "Yes" is pressed.
    auto request = Typed<APIMigrationReq>();
    request.device_id = BackendAuthService::Instance().DeviceId();
    NetworkProcesser::Request<APIMigrationRes>(APICommand::MIGRATION, request,
                                               PlayerFunction::migration)
        .Then(ResponsMigration);
  }

  // Static, unlike the preview's callbacks, so it needs no living panel: once the server has moved
  // the account, the restart must follow even if this dialog has gone.
  static void ResponsMigration(const backend::Result<APIMigrationRes>& answer) {
    if (!answer) return;
    CLog::Log("ResponsMigration");
    DialogManager::Instance().AddDialog("DefaultOk", Message::MIGRATION_SUCCESS,
                                        MigrationCompleteStart, Dialog::BLACK_MASK);
  }

  // The button's id is ignored, so whatever closes the message with a callback restarts the game.
  static void MigrationCompleteStart(const std::string&) { RestartWithoutAccount(); }

  Ref<UIInput> idInput_;
  Ref<UIInput> pwInput_;
};
REGISTER_COMPONENT(MigrationInputPanel);
