// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/helpers/friend_scroll_item.h"

#include "battle_lobby/helpers/helper_rest.h"
#include "framework/player/user_info_manager.h"
#include "network/models/player_models.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/json/json.h"
#include "platform/time/device_clock.h"

namespace {

// Shows a friend as a helper row and ends the friend's rest once a video has been watched.
// InitFriendItem chooses between the usable and the resting view. For a resting friend it hands
// RewardVideo to the view, which reads the friend's tag from the backend, has EndRestOnBackend
// move the expiry into the past, and then marks the friend as woken on this device.
constexpr char kTagError[] = "set friend tags error";

}  // namespace

void FriendScrollItem::InitFriendItem(IBattleLobbySelectHelperTeam* manager, std::string id,
                                      const std::string& nick, int level, PicturePtr tex,
                                      int remainMinute) {
  Show(manager, std::move(id), nick, level, std::move(tex));
  // The minutes are checked first, then this device's record, and isActive decides only when there
  // is no record. With 90 minutes left and a record of resting, the row rests even if isActive is
  // true.
  if (remainMinute <= 0 || HelperRest::IsFriendWoken(playerId_).value_or(isActive)) {
    Get<HelperRestView>()->ShowUsable();
  } else {
    Get<HelperRestView>()->ShowResting(remainMinute, WhileAlive(&FriendScrollItem::RewardVideo));
  }
}

void FriendScrollItem::RewardVideo() {
  backend::ReadFriends().Then(Callback([this](const auto& friends) {
    if (!friends) return CLog::Log(kTagError);
    for (const auto& entry : *friends) {
      // Only the first tag is read, and a friend without tags is passed over, so that rest stays.
      if (entry.friend_id == playerId_ && !entry.tags.empty()) EndRestOnBackend(entry.tags.front());
    }
  }));
  UserInfoManager::Instance().LogMovie("friend");
}

void FriendScrollItem::EndRestOnBackend(const std::string& tag) {
  auto tags = json::TryRead<FriendTags>(tag);
  if (!tags) return CLog::Log(kTagError);
  // One day back puts the expiry in the past, while the tag's other fields go back as they were
  // read.
  tags->help_expiry_at = DeviceClock::UtcNow().AddDays(-1).ToString();

  backend::SetFriendTags(playerId_, {json::Write(*tags)})
      .Then(Callback([this](const auto& written) {
        if (!written) return CLog::Log(kTagError);
        // Written only after the backend has accepted the tag, and even if the row has been
        // destroyed by then; just the view needs a living row.
        HelperRest::WakeFriend(playerId_);
        if (!IsDestroyed()) Get<HelperRestView>()->ShowUsable();
      }));
}

void FriendScrollItem::Bind(Binder& bind) {
  HelperRow::Bind(bind);
  BIND_FIELD(isActive);
}

REGISTER_COMPONENT(FriendScrollItem);
