// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_base.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "network/records/api_command.h"
#include "platform/device/desktop.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "rules/player/player_function.h"

namespace {

// Fetches the takeover id and password, shows them and copies either on request. OnEnable asks the
// server until an answer has filled the labels; bSetInfo_ then stops further requests and lets
// Copy work. The id is split by dashes for reading, and MigrationInputPanel takes them out again.
std::string InGroupsOfFour(std::string id) {
  // Each position counts the dashes already put in: 4, then 4+1+4 = 9, then 14. "1234567890"
  // becomes "1234-567890", then "1234-5678-90", and 14 lies past its end. The strict comparison
  // keeps an id of just four characters from ending in a dash.
  for (const size_t position : {4, 9, 14}) {
    if (position < id.size()) id.insert(position, "-");
  }
  return id;
}

}  // namespace

// Shows the id and the password with which another device can take this account over.
class SupportInfoPanel : public DialogBase {
 public:
  void OnIdCopy() const { Copy(*idLabel_, kIdCopied); }
  void OnPwCopy() const { Copy(*pwLabel_, kPasswordCopied); }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(idLabel_);
    BIND_FIELD(pwLabel_);
    BIND_METHOD(OnIdCopy);
    BIND_METHOD(OnPwCopy);
  }

 private:
  void OnEnable() override {
    // This runs whenever the panel is enabled. A failed request leaves the flag false, so the next
    // time asks again.
    if (bSetInfo_) return;
    NetworkProcesser::Request<APISupportInfoRes>(APICommand::SUPPORT_INFO, APISupportInfoReq{},
                                                 PlayerFunction::support_info)
        .Then(WhileAlive(&SupportInfoPanel::ResponsSupportInfo));
  }

  void ResponsSupportInfo(const backend::Result<APISupportInfoRes>& answer) {
    if (!answer) return;
    const rows::SupportLogin& login = answer->field.at(0);
    idLabel_->SetPlainText(InGroupsOfFour(login.support_id));
    pwLabel_->SetPlainText(login.support_pwd);
    // Set last, when both labels are filled, so neither can be copied before.
    bSetInfo_ = true;
  }

  // The player is told, since nothing else shows that the clipboard now holds it.
  void Copy(const UILabel& label, const char* told) const {
    // Until the answer has come the labels hold no login, so the button neither copies nor tells
    // anything.
    if (!bSetInfo_) return;
    device::SetClipboard(label.Text());
    DialogManager::Instance().AddDialog("DefaultOk", told);
  }

  static constexpr char kIdCopied[] = "引き継ぎIDをコピーしたゾ";
  static constexpr char kPasswordCopied[] = "パスワードをコピーしたゾ";

  Ref<UILabel> idLabel_;
  Ref<UILabel> pwLabel_;
  bool bSetInfo_ = false;
};
REGISTER_COMPONENT(SupportInfoPanel);
