// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/helper_friend_offer.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/confirm_dialogs.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "rules/content/friend_function.h"
#include "units/friends/friendship.h"

namespace {

namespace Message = Define::StringMessage;

// Decides whether the last battle's helper can be offered as a friend, asks the player, and on Yes
// plays a video before it sends the request. The caller's callback does not wait for any of that:
// it runs on the button press, while the video, the request and the outcome dialog follow in their
// own time. Ok in the outcome dialog then reloads the friends and the helpers.
bool CheckRequestFriend() {
  using enum Define::BattleType;
  const GlobalSceneDataManager& shared = GlobalSceneDataManager::Instance();
  if (!shared.selectHelperInfo || shared.selectHelperInfo->helperId_.empty()) return false;
  const Define::BattleType type = shared.currentBattleType;
  return type == STAGE || type == RAID || type == EVENT;
}

bool HasRoomForFriend() {
  // NPC friends take up places in the list too, so their number raises the limit. With a maximum
  // of 50 and 2 NPC ids, 51 entries still leave room and 52 do not.
  const auto limit = TemplateText::MAX_FRIEND_COUNT + TemplateText::NPC_FRIEND_ID_LIST.size();
  return UserInfoManager::Instance().GetFriendList().size() < limit;
}

void RequestFriendMsgBoxCallback(const std::string& buttonId) {
  if (buttonId != "Ok") return;
  // The two requests do not wait for each other, and one that fails leaves its part of the profile
  // as it was.
  NetworkProcesser::Request<APIFriendAllRes>(APICommand::FRIEND_ALL, APIFriendAllReq(),
                                             FriendFunction::friend_all)
      .Then([](const auto& friends) {
        if (friends) ProfileFill::Friends(*friends);
      });
  NetworkProcesser::Request<APIHelperRes>(APICommand::HELPER, APIHelperReq(),
                                          FriendFunction::helper)
      .Then([](const auto& helpers) {
        if (helpers) ProfileFill::Helpers(*helpers);
      });
}

void ReportOutcome(int result, const std::string& nickname) {
  // Zero means the request went through; other values are turned into a refusal text.
  const bool accepted = result == 0;
  const std::string text =
      accepted ? nickname + Message::SUCCESS_REQUEST_FRIEND : FriendRefusalText(result);
  DialogManager::Instance().AddDialog("DefaultOk", text, RequestFriendMsgBoxCallback);
  if (accepted) UserInfoManager::Instance().LogMovie("reward_clear");
}

void RequestFriend(const HelperInfo& helper) {
  APIFriendRequestReq request;
  request.target = helper.helperId_;
  request.request_type = APIFriendRequestReq::ID;
  const RequestOptions options = {.handledCodes = FriendRefusalCodes()};
  NetworkProcesser::Request<APIFriendRequestRes>(APICommand::FRIEND_REQUEST, request,
                                                 FriendFunction::friend_request, options)
      .Then([nickname = helper.nickname_](const auto& answer) {
        if (answer) ReportOutcome(answer->result, nickname);
      });
}

}  // namespace

void OfferHelperAsFriend(std::function<void()> onAnswered) {
  // CheckRequestFriend has to pass before the optional helper is dereferenced below.
  if (!CheckRequestFriend() || !HasRoomForFriend()) return onAnswered();

  // A copy, since a retry can reset the shared selection while the video or the request is still
  // running.
  const HelperInfo helper = *GlobalSceneDataManager::Instance().selectHelperInfo;
  const auto onButton = [helper, onAnswered](const std::string& buttonId) {
    if (buttonId == "Yes") VideoManager::Instance().PlayVideo([helper] { RequestFriend(helper); });
    // On Yes this runs right after the video has been asked for. Another button id neither asks
    // nor answers.
    if (buttonId == "Yes" || buttonId == "No") onAnswered();
  };
  const PicturePtr photo = CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(
      helper.profile_unit_id_);
  DialogManager::Instance()
      .AddDialog<RequestFriendDlg>("RequestFriendDlg", Message::CONFIRM_REQEUST_FRIEND, onButton,
                                   Dialog::BLACK_MASK)
      ->SetPlayerData(helper, photo);
}
