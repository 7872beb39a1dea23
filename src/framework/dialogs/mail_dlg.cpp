// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/mail_dlg.h"

#include "framework/dialogs/dialog_manager.h"
#include "network/client/network_processer.h"
#include "network/records/gift_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

// Shows one mail and takes its deletion through a chain of callbacks: OnDelete asks the player,
// OnConfirm sends the request, and OnDeleted handles the answer. giftId_ links the steps, so
// SetData must come before them.
void MailDlg::SetData(std::int64_t id, const std::string& title, const std::string& body) {
  giftId_ = id;
  titleLabel_->SetText(title);
  bodyLabel_->SetText(body);
}

void MailDlg::OnDelete() {
  DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::CONFIRM_DELETE_MAIL,
                                      Callback(&MailDlg::OnConfirm));
}

void MailDlg::OnConfirm(const std::string& buttonName) {
  // Any other button ends the chain here, with nothing sent and the mail still open.
  if (buttonName != "Yes") return;
  APIGiftDeleteMailReq request;
  request.gift_id = giftId_;
  NetworkProcesser::SendProcess(APICommand::GIFT_DELETE_MAIL, request,
                                Callback(&MailDlg::OnDeleted), true);
}

void MailDlg::OnDeleted(const Answer& answer) {
  // After an error the mail stays open and the callback is not told, so the player can try again.
  if (NetworkProcesser::RecvProcess<APIGiftDeleteMailRes>(answer).IsError()) return;
  if (!OnDeleteCallback_) return;
  // Told first, while this dialog still exists, since Close(false) destroys it.
  OnDeleteCallback_(giftId_);
  Close(false);
}

void MailDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(titleLabel_);
  BIND_FIELD(bodyLabel_);
  BIND_METHOD(OnDelete);
}

REGISTER_COMPONENT(MailDlg);
