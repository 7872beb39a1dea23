// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "network/records/api_command.h"
#include "network/shared/string_message.h"
#include "platform/engine/clog.h"
#include "shop/options/option_dlg.h"

// This game reaches no social network: the facade's sign-in asks nobody and never answers, so
// the button stays as it is and nothing follows its tap, as with the friend invitations' sign-in.
void OptionDlg::OnFacebookLogin() {
  FacebookManager& social = FacebookManager::Instance();
  // Clears what an earlier sign-in left behind. It has to run before the two assignments, or it
  // would drop them as well.
  social.CallbackClear();
  // The login answer touches this dialog's buttons, so it is tied to the dialog's life. The
  // profile answer is a static method that uses no dialog and needs no such guard.
  social.loginCallback_ = WhileAlive(&OptionDlg::FacebookLoginCallback);
  social.requestMyInfoCallback_ = FacebookMyInfoCallback;
  social.Login();
}

void OptionDlg::FacebookLoginCallback(bool success) {
  CLog::Log(std::string("Facebook Login : ") + (success ? "True" : "False"));
  ShowFacebookButtons(success);
  if (success) FacebookManager::Instance().RequestMyInfo();
}

void OptionDlg::FacebookMyInfoCallback(const FacebookManager::User& info) {
  // Takes the id from the manager, not from info, and so makes its own check that a profile is
  // there.
  RegistFacebookId();
  if (info) UserInfoManager::Instance().FacebookId = info->id_;
  FacebookManager::Instance().RequestFriendInfo();
}

void OptionDlg::RegistFacebookId() {
  const FacebookManager& social = FacebookManager::Instance();
  // Without a sign-in or a profile there is no id to send, and the call ends quietly.
  if (!social.IsLogin() || !social.GetMyFacebookInfo()) return;
  APIPlayerFacebookRegistReq request;
  request.facebook_id = social.GetMyFacebookInfo()->id_;
  // Runs in the background with no loading display and no retry; a failure is only logged.
  NetworkProcesser::Request<APIPlayerFacebookRegistRes>(
      APICommand::PLAYER_FACEBOOK_ID_REGIST, request, {.showLoading = false, .retry = false})
      .Then([](const auto& answer) {
        if (!answer) CLog::Warning("ResponseRegistFacebookId Fail");
      });
}

void OptionDlg::OnFacebookLogout() {
  FacebookManager::Instance().Logout();
  ShowFacebookButtons(false);
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::FACEBOOK_LOGOUT_COMPLETE);
}

void OptionDlg::ShowFacebookButtons(bool signedIn) {
  facebookLoginBt_->SetActive(!signedIn);
  facebookLogoutBt_->SetActive(signedIn);
}
