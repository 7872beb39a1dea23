// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's friends.

#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/image_effecter.h"
#include "platform/engine/resources.h"

namespace {

// Keeps the friend list in step with the new marks and finds a friend's picture. AddFriend and
// RemoveFriend pair the list change with a mark change for friends of type PLAYER, and
// SetFriendList refills the list through AddFriend. Both photo getters give null for an unknown
// id, prefer the Facebook picture while signed in there, and otherwise fall back to the picture of
// the friend's profile unit.
PicturePtr SocialPhotoOf(const FriendInfo& info) {
  const FacebookManager& social = FacebookManager::Instance();
  const auto user = social.IsLogin() ? social.GetFriendInfoById(info.facebookId_) : nullptr;
  return user ? user->photo_ : nullptr;
}

}  // namespace

void UserInfoManager::SetFriendList(const std::vector<FriendInfoPtr>& list) {
  const std::vector<FriendInfoPtr> friends = list;  // which may be the profile's own
  myFriendList_.clear();
  for (const FriendInfoPtr& info : friends) AddFriend(info);
}

void UserInfoManager::AddFriend(FriendInfoPtr info) {
  if (info->playerType_ == Define::PlayerType::PLAYER) {
    NewMarks(NewMarkManager::FRIEND).AddData(info->friendId_);
  }
  // Comes last, because the move leaves info null and the mark above needs its id.
  myFriendList_.push_back(std::move(info));
}

void UserInfoManager::RemoveFriend(const std::string& friendId) {
  const FriendInfoPtr info = GetFriendInfo(friendId);
  if (!info) return;
  if (info->playerType_ == Define::PlayerType::PLAYER) {
    NewMarks(NewMarkManager::FRIEND).DeleteData(friendId);
  }
  // Compares pointers, so a different record with the same id would stay.
  std::erase(myFriendList_, info);
}

FriendInfoPtr UserInfoManager::GetFriendInfo(const std::string& friendId) const {
  const auto match = std::ranges::find(myFriendList_, friendId, &FriendInfo::friendId_);
  return match == myFriendList_.end() ? nullptr : *match;
}

PicturePtr UserInfoManager::GetFriendPhoto(const std::string& friendId) const {
  const FriendInfoPtr info = GetFriendInfo(friendId);
  if (!info) return nullptr;
  const PicturePtr social = SocialPhotoOf(*info);
  return social ? social : UnitPhoto::GetProfilePhoto(info->profileUnitId_);
}

PicturePtr UserInfoManager::GetFriendPhotoCornerRound(const std::string& friendId) const {
  const FriendInfoPtr info = GetFriendInfo(friendId);
  if (!info) return nullptr;
  if (const PicturePtr social = SocialPhotoOf(*info)) {
    // The social picture has the corner mask stamped on at each call, while the unit's picture
    // below is requested with its corners already round.
    return ImageEffecter::AlphaStamp(*social, *Resources().LoadPicture("Texture/roundCorner"));
  }
  return CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(
      info->profileUnitId_);
}
