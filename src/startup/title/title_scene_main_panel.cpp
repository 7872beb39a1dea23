// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/title/title_scene_main_panel.h"

#include <set>

#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/confirm_dialogs.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_address.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "framework/services/game_notification_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/settings/url_address.h"
#include "network/client/network_processer.h"
#include "network/records/master_records.h"
#include "network/records/mission_records.h"
#include "network/records/player_records.h"
#include "network/shared/define.h"
#include "network/shared/string_message.h"
#include "platform/device/desktop.h"
#include "platform/device/device_info.h"
#include "platform/device/identity.h"
#include "platform/engine/binder.h"
#include "platform/engine/input.h"
#include "platform/storage/losses.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "rules/content/mission_function.h"
#include "rules/content/system_function.h"
#include "rules/player/player_function.h"
#include "startup/missions/mission_beginner_manager.h"
#include "startup/title/lost_data_notice.h"
#include "startup/tutorial/tutorial_manager.h"

namespace {

namespace Message = Define::StringMessage;

// Takes the player from the title's first frame to a screen that accepts the touch to go on. The
// path runs from Start through the version check, the terms and the sign-in to the heart request,
// whose answer calls EnableSceneChange. A device without a player turns off to the nickname
// dialogs, and a successful registration leads back to Login. TitleSession keeps the finished
// sign-in beyond the scene, so a later visit goes straight to the touch prompt.
constexpr float kMusicVolume = 0.7f;
constexpr size_t kBeginnerMissionCount = 6;
constexpr char kPlayStepKey[] = "ovlog_play_step";
// The last entry is the full-width space, which a check for the plain one would miss.
constexpr std::array kBannedInNickname = {"'", "\"", " ", "\u3000"};

// Outlives the scene, so that only a sign-out makes the player sign in again.
struct TitleSession {
  bool bLoginComplete_ = false;
  std::set<Loss> toldLosses;  // more files of a kind lost later say nothing new
};

Ref<SceneObject> OpenDialog(std::string_view name, const Dialog::Comment& comment = {},
                            DialogBase::DialogCallback callback = {}) {
  return DialogManager::Instance().AddDialog(name, comment, std::move(callback),
                                             Dialog::BLACK_MASK);
}

void ApplySetup() {
  constexpr int kOn = 1;
  CDS setup("setup");
  // On the first run all three settings are written as on.
  if (!setup.CheckDataFileExists()) {
    for (const char* key : {"bgm", "se", "noti"}) setup.AddData(key, kOn);
    setup.Save();
  }
  setup.Load();
  // Only a stored 0 switches something off; a missing key counts as on.
  if (setup.GetData("bgm", kOn) == 0) SoundManager::Instance().BgmMute(true);
  if (setup.GetData("se", kOn) == 0) SoundManager::Instance().EffectMute(true);
  if (setup.GetData("noti", kOn) == 0) GameNotificationManager::Instance().LocalPush(false);
}

// Both are the backend's times, so a login day is a UTC day.
void CountLoginDay() {
  const DateTime previous = BackendAuthService::Instance()._lastLogin;
  // Only the dates are compared: 23:50 and then 00:10 counts as a new day, while 00:10 and then
  // 23:50 on the same date does not.
  if (previous.Date() < UserInfoManager::Instance().LastLoginTime().Date()) {
    MissionRecordManager::Instance().OnLoginIncrease();
  }
}

void ResponsMissionBeginnerAll(const backend::Result<APIMissionBeginnerRes>& answer) {
  // A failed or incomplete answer leaves the stored data alone. The size check is also needed
  // because all_of is true for an empty list, which would pass for every mission received.
  if (!answer || answer->field.size() != kBeginnerMissionCount) return;
  if (std::ranges::all_of(answer->field, &APIMissionBeginnerRes::Field::received)) {
    MissionBeginnerManager::Instance().Save();
  } else {
    MissionBeginnerManager::Instance().DeleteMissionBeginnerData();
  }
}

// Why a nickname cannot be used; none when it can.
std::optional<std::string_view> FaultOf(const std::string& nickname) {
  // Counted in UTF-16 units, so an emoji outside the basic plane takes two.
  const int length = Utf16Length(nickname);
  if (length < Define::Constants::MIN_NICKNAME_LENGTH ||
      length > Define::Constants::MAX_NICKNAME_LENGTH) {
    return Message::ERR_NICKNAME_LENGTH;
  }
  // Reached only with a valid length, so a nickname with both faults gets the message about its
  // length.
  for (const char* banned : kBannedInNickname) {
    if (Contains(nickname, banned)) return Message::ERR_NICKNAME_BAN_CHAR;
  }
  return std::nullopt;
}

}  // namespace

void TitleSceneMainPanel::OnCreate() {
  // Written only while it is missing or 0, so a later value is kept.
  if (Preferences::GetInt(kPlayStepKey) == 0) Preferences::SetInt(kPlayStepKey, 1);
  versionLabel_->SetText("Ver." + device::AppVersion());
}

void TitleSceneMainPanel::Start() {
  // Reads the flag and clears it in one go. If it stayed set, every later visit to the title would
  // ask for a new sign-in.
  if (std::exchange(GlobalSceneDataManager::Instance().bLogout_, false)) {
    PerRun<TitleSession>().bLoginComplete_ = false;
  }
  if (const auto tutorial = TutorialManager::Existing()) tutorial->Stop();
  // Before the music starts, so that a muted player does not hear its beginning.
  ApplySetup();
  SoundManager::Instance().PlayBGM(SoundManager::TITLE);
  SoundManager::Instance().SetBGMVolume(kMusicVolume);
  StartTask(RequestDestination());
}

void TitleSceneMainPanel::Update() {
  // The key does nothing while a request is under way, nor while the question is already open.
  if (!Input::WasKeyReleased("Escape") || NetworkProcesser::GetSendInfoCount() > 0) return;
  DialogManager& dialogs = DialogManager::Instance();
  if (dialogs.GetDialog("DefaultYesNo")) return;
  dialogs.AddDialog("DefaultYesNo", Message::CONFIRM_EXIT_GAME,
                    Callback(&TitleSceneMainPanel::GameExitMsgCallback));
}

void TitleSceneMainPanel::GameExitMsgCallback(const std::string& buttonId) {
  if (buttonId == "Yes") Engine::Get().Quit();
}

Task TitleSceneMainPanel::RequestDestination() {
  APIDestinationReq request;
  request.version = device::AppVersion();
  const auto answer = co_await NetworkProcesser::Request<APIDestinationRes>(
      APICommand::DESTINATION, request, SystemFunction::destination);
  // Without an answer the sequence ends here and the touch area is not enabled.
  if (!answer) co_return;
  // A table without this platform names no newer version.
  if (answer->field.empty() || answer->field.at(0).isLatestVersion) co_return TermsAndFBInit();

  // An outdated app gets no further than this dialog, since only the branch above leads on to the
  // terms and the sign-in.
  GlobalSceneDataManager::Instance().bCloseVersion = true;
  OpenDialog("DefaultOk", Message::NEED_UPDATE_APP,
             Callback(&TitleSceneMainPanel::NeedUpdateMsgBoxCallback));
}

void TitleSceneMainPanel::NeedUpdateMsgBoxCallback(const std::string& buttonId) {
  if (buttonId != "Ok") return;
  device::OpenAddress(Define::UrlAddress::Instance()->APP_ANDROID);
  // With the file gone, TermsAndFBInit asks for the terms again at the next start.
  fermsCds_.DeleteDataFile();
  Engine::Get().Quit();
}

void TitleSceneMainPanel::TermsAndFBInit() {
  for (const auto& button : {inquiryButton_, noticeButton_, xButton_}) button->SetActive(true);
  if (fermsCds_.CheckDataFileExists()) {
    StartTask(Login());
  } else {
    OpenDialog("ConfirmTermsDlg", {}, WhileAlive(&TitleSceneMainPanel::ConfirmTermsMsgboxCallback));
  }
}

void TitleSceneMainPanel::ConfirmTermsMsgboxCallback(const std::string& buttonId) {
  // Upper case, so that the spelling of the dialog's button ids does not matter.
  const std::string button = ToUpper(buttonId);
  if (button == "NO") Engine::Get().Quit();
  if (button != "YES") return;
  // Saving creates the file that TermsAndFBInit looks for, so the terms are not asked again.
  fermsCds_.Save();
  StartTask(Login());
}

Task TitleSceneMainPanel::Login() {
  // Already signed in during this run, so only the touch area has to be enabled.
  if (PerRun<TitleSession>().bLoginComplete_) co_return EnableSceneChange();

  UserInfoManager::Instance().DeviceUniqueIdentifier = device::UniqueIdentifier();
  co_await TellLosses();
  const auto answer = co_await NetworkProcesser::Request<APIPlayerLoginRes>(
      APICommand::PLAYER_LOGIN, APIPlayerLoginReq{}, PlayerFunction::player_login,
      {.handledCodes = {ResponseCode::NOT_REGIST_PLAYER}});
  if (!answer) co_return;
  // No player belongs to this device yet. The method ends here, and the dialog's callback carries
  // on.
  if (answer->result == ResponseCode::NOT_REGIST_PLAYER) {
    OpenDialog("IsNewUserDlg", {}, WhileAlive(&TitleSceneMainPanel::OnIsNewUserFunc));
    co_return;
  }
  ProfileFill::Login(*answer);
  // Runs as a task of its own. Its answer alone enables the touch area; the mission list is not
  // waited for.
  StartTask(RequestHeartInfo());
  CountLoginDay();
  LoadBeginnerMissionList();
}

// Before the sign-in, which would otherwise greet a player who lost the account as a new one.
Task TitleSceneMainPanel::TellLosses() {
  device::SignInId();  // so that a damaged key is found now
  for (const Loss loss : TakeLosses()) {
    // insert reports false for a kind already in the set, so each kind is told once per run.
    if (!PerRun<TitleSession>().toldLosses.insert(loss).second) continue;
    const Ref<SceneObject> notice = OpenDialog("DefaultOk", LostDataText(loss));
    // The reference turns empty when the dialog is gone, so the messages appear one after another
    // and the sign-in waits for the last.
    co_await WaitUntil([notice] { return !notice; });
  }
}

Task TitleSceneMainPanel::RequestHeartInfo() {
  const auto answer = co_await NetworkProcesser::Request<APIPlayerHeartRes>(
      APICommand::PLAYER_HEART, APIPlayerHeartReq{}, PlayerFunction::player_heart);
  if (!answer) co_return;
  ProfileFill::Stamina(*answer);
  // Set only after both answers have come, so if the heart request fails, the next visit to the
  // title signs in again.
  PerRun<TitleSession>().bLoginComplete_ = true;
  EnableSceneChange();
}

// The player may leave the title before this is answered.
void TitleSceneMainPanel::LoadBeginnerMissionList() {
  // The answer goes to a free function that touches nothing of this panel, so it can arrive after
  // the panel is gone.
  NetworkProcesser::Request<APIMissionBeginnerRes>(
      APICommand::MISSION_BEGINNER, APIMissionBeginnerReq{}, MissionFunction::mission_beginner,
      {.showLoading = false})
      .Then(ResponsMissionBeginnerAll);
}

void TitleSceneMainPanel::EnableSceneChange() {
  screenButton_->Get<UIButton>()->SetInteractable(true);
  touchPrompt_->SetActive(true);
}

void TitleSceneMainPanel::OnIsNewUserFunc(const std::string& buttonId) {
  if (buttonId == "New") {
    // Kept so that OnInputNickName can read the text from the dialog.
    inputNicknameDlg_ =
        OpenDialog("InputNicknameDlg", {}, WhileAlive(&TitleSceneMainPanel::OnInputNickName));
  } else if (buttonId == "Continue") {
    OpenDialog("MigrationInputDlg");
  }
}

void TitleSceneMainPanel::OnInputNickName(const std::string& buttonId) {
  // The reference is empty once the dialog is gone, and then there is no text to read.
  if (buttonId != "Ok" || !inputNicknameDlg_) return;
  const std::string nickname = inputNicknameDlg_->Get<InputNicknameDlg>()->GetInputNickname();
  if (const auto fault = FaultOf(nickname)) {
    OpenDialog("DefaultOk", *fault);
  } else {
    StartTask(RequestPlayerRegist(nickname));
  }
}

// Takes the nickname by value, since the task may still run after the caller's string is gone.
Task TitleSceneMainPanel::RequestPlayerRegist(std::string nickname) {
  APIPlayerRegistReq request;
  request.nickname = std::move(nickname);
  const auto answer = co_await NetworkProcesser::Request<APIPlayerRegistRes>(
      APICommand::PLAYER_REGIST, request, PlayerFunction::player_regist,
      {.handledCodes = {ResponseCode::REGIST_INVALID_NICKNAME}});
  if (!answer) co_return;
  if (answer->IsError()) {
    // The backend can refuse a name that passed FaultOf; the player then sees the same message as
    // for a banned character.
    OpenDialog("DefaultOk", Message::ERR_NICKNAME_BAN_CHAR);
  } else {
    PlayerRegistSuccess();
  }
}

void TitleSceneMainPanel::PlayerRegistSuccess() {
  // Marks and mission data left on the device by an earlier account must not show up for the new
  // player.
  NewMarkManager::Instance().DeleteAllNewMarkData();
  MissionBeginnerManager::Instance().DeleteMissionBeginnerData();
  DialogManager::Instance().CloseAll(true);
  // The same request as before, which now finds the player and goes on to the hearts.
  StartTask(Login());
}

void TitleSceneMainPanel::OnNotice() {
  OpenDialog("NewsPopupPanel");
}

void TitleSceneMainPanel::OnInquiry() {
  OpenDialog("SupportDlg");
}

void TitleSceneMainPanel::OnInformation() {
  OpenDialog("TitleSceneInfomationDlg");
}

void TitleSceneMainPanel::OnOpenX() {
  OpenAddressOrTell(Define::UrlAddress::Instance()->OFFICIAL_X);
}

void TitleSceneMainPanel::Bind(Binder& bind) {
  BIND_FIELD(screenButton_);
  BIND_FIELD(touchPrompt_);
  BIND_FIELD(inquiryButton_);
  BIND_FIELD(noticeButton_);
  BIND_FIELD(xButton_);
  BIND_FIELD(versionLabel_);
  BIND_METHOD(OnNotice);
  BIND_METHOD(OnInquiry);
  BIND_METHOD(OnOpenX);
  BIND_METHOD(OnInformation);
  BIND_METHOD(RetryInputNickName);
}
REGISTER_COMPONENT(TitleSceneMainPanel);
