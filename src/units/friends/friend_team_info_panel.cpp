// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_team_info_panel.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/dialogs/confirm_dialogs.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/client/network_processer.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/shared/string_message.h"
#include "pieces/piece_hooks.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "rules/content/friend_function.h"
#include "units/friends/friend_team_info_unit_item.h"
#include "units/friends/friendship.h"

namespace {

namespace Message = Define::StringMessage;

// The confirmation shows the face of one of the first units, since the player's own is not known.
constexpr int kLastStandInUnit = 9;

}  // namespace

// Shows another player's team in a popup, from which the viewer can ask for friendship or end it.
// Open() creates the dialog and InitPanel() fills in the name and level at once, while the units
// follow when the server answers. Both the request and the farewell pass through a confirmation
// whose callback goes on only for "Yes". friendId_, nick_ and level_ are set once in InitPanel()
// and read by all later steps.
void FriendTeamInfoPanel::Open(const std::string& friendId, const std::string& nick, int level) {
  const Ref<SceneObject> dialog =
      DialogManager::Instance().AddDialog("FriendTeamInfoDlg", "", {}, Dialog::BLACK_MASK);
  // AddDialog may give no dialog, and then nothing is opened.
  if (dialog) dialog->Get<FriendTeamInfoPanel>()->InitPanel(friendId, nick, level);
}

void FriendTeamInfoPanel::InitPanel(std::string friendId, const std::string& nick, int level) {
  friendId_ = std::move(friendId);
  nick_ = nick;
  level_ = level;
  RequestFriendTeamInfo();
  userLvLabel_->SetText("Lv." + std::to_string(level));
  usernickLabel_->SetPlainText(nick);

  // The request is offered only in the raid scene, and only for a player who is not a friend yet.
  // Exactly one of the two backgrounds is active.
  const bool canBefriend =
      Scene::Name() == "RaidScene" && !UserInfoManager::Instance().IsFriend(friendId_);
  friendRequestBackgroundSprite_->Owner().SetActive(canBefriend);
  defaultBackgroundSprite_->Owner().SetActive(!canBefriend);
  // Decided apart from the background: the button needs a friend who can be removed, whatever the
  // scene.
  farewellButton_->SetActive(IsRemovableFriend(friendId_));
}

void FriendTeamInfoPanel::RequestFriendTeamInfo() {
  APICurrentTeamUnitReq request;
  request.target_player_id = friendId_;
  NetworkProcesser::Request<APICurrentTeamUnitRes>(APICommand::CURRENT_TEAM_UNIT, request,
                                                   FriendFunction::current_team_unit)
      .Then(WhileAlive([this](const auto& answer) {
        if (answer) InitFriendUnitList(answer->field);
      }));
}

void FriendTeamInfoPanel::InitFriendUnitList(const std::vector<rows::TeamUnit>& units) {
  for (const rows::TeamUnit& unit : units) {
    Instantiate(itemPrefab_, uiGrid_->Owner())
        ->Get<FriendTeamInfoUnitItem>()
        ->InitItem(std::make_shared<PlayerUnitData>(0, unit.unit_id, 0, unit.level, unit.sc_count));
  }
  uiGrid_->Reposition();
}

void FriendTeamInfoPanel::OnRequestFriend() {
  DialogManager& dialogs = DialogManager::Instance();
  // Checked on the spot, before the confirmation and without asking the server. With a limit of
  // 50, the viewer is turned away at 50 friends and goes on at 49.
  if (CountFriends() >= ScCommValuse::Get().maxLimitFriendCount) {
    dialogs.AddDialog("DefaultOk", Message::FRIEND_OVER_REQUEST);
    return;
  }
  // The upper bound is exclusive, hence the added one: Range(1, 10) gives a unit from 1 to 9.
  const PicturePtr face = CustomTextureCacheManager::Instance().GetUnitProfileTexture(
      Random::Range(1, kLastStandInUnit + 1));
  dialogs
      .AddDialog<RequestFriendDlg>("RequestFriendDlg", Message::CONFIRM_REQEUST_FRIEND,
                                   Callback(&FriendTeamInfoPanel::RequestFriendCallback),
                                   Dialog::BLACK_MASK)
      ->SetPlayerData(level_, nick_, face);
}

void FriendTeamInfoPanel::RequestFriendCallback(const std::string& buttonId) {
  if (buttonId == "Yes") RequestFriend();
}

void FriendTeamInfoPanel::RequestFriend() {
  const parameters::FriendRequest parameter = {APIFriendRequestReq::ID, friendId_};
  // Calls the backend function directly, so ResponsFriendRequest receives the raw execution and
  // has to unpack the result code itself.
  backend::ExecuteFunction(BackendFunction::FRIEND_REQUEST, json::Write(parameter), true)
      .Then(Callback(&FriendTeamInfoPanel::ResponsFriendRequest));
}

void FriendTeamInfoPanel::ResponsFriendRequest(
    const backend::Result<backend::FunctionResult>& execution) const {
  // A failed call is only logged, and that happens even when the popup has closed. The dialogs
  // further down need it to be still there.
  if (!execution) return CLog::Log(execution.Failure().message);
  if (IsDestroyed()) return;
  const int result = GetResponse<APIFriendRequestRes>(execution).result;
  if (result == 0) {
    DialogManager::Instance().AddDialog("DefaultOk", nick_ + Message::SUCCESS_REQUEST_FRIEND);
  } else if (std::ranges::count(OtherSideRefusalCodes(), result) > 0) {
    DialogManager::Instance().AddDialog("DefaultOk", FriendRefusalText(result));
  }
}

void FriendTeamInfoPanel::OnDeleteFriend() {
  DialogManager::Instance().AddDialog("DefaultYesNo", Message::CONFIRM_DELETE_FRIEND,
                                      Callback(&FriendTeamInfoPanel::DeleteFriendMsgBoxCallback));
}

void FriendTeamInfoPanel::DeleteFriendMsgBoxCallback(const std::string& buttonId) {
  if (buttonId != "Yes") return;
  // The popup stays open until the removal is done; ResponstFriendDelete closes it.
  RemoveFriendship(friendId_, Callback(&FriendTeamInfoPanel::ResponstFriendDelete));
}

void FriendTeamInfoPanel::ResponstFriendDelete() {
  // The popup may have been closed during the wait. The friend screen and the lobbies are
  // refreshed in either case, since the friend is gone from the list they use.
  if (!IsDestroyed()) Close(true);
  RefreshFriendScreen();
  // The lobbies offer their opponents and helpers from the same list, and must not offer this one.
  PieceHooks::Get().friendRemoved();
}

void FriendTeamInfoPanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(itemPrefab_);
  BIND_FIELD(uiGrid_);
  BIND_FIELD(defaultBackgroundSprite_);
  BIND_FIELD(friendRequestBackgroundSprite_);
  BIND_FIELD(farewellButton_);
  BIND_FIELD(userLvLabel_);
  BIND_FIELD(usernickLabel_);
  BIND_METHOD(OnRequestFriend);
  BIND_METHOD(OnDeleteFriend);
}

// Rows call this while they are being filled, so that the id, name and level are at hand when the
// player taps.
void FriendTeamInfoCollider::SetData(std::string friendId, std::string nick, int level) {
  playerId_ = std::move(friendId);
  nick_ = std::move(nick);
  level_ = level;
}

void FriendTeamInfoCollider::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(FriendTeamInfoPanel);
REGISTER_COMPONENT(FriendTeamInfoCollider);
