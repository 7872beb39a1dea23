// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/start/battle_stamina.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/models/keys.h"
#include "network/records/api_command.h"
#include "network/records/master_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/clog.h"
#include "rules/content/system_function.h"

namespace Message = Define::StringMessage;

// Lets the battle start treat the raid heart and the ordinary heart alike: one flag picks the
// balance, the texts, the cooldown and the backend key. The object holds nothing else, as balances
// and video times live in UserInfoManager. For a video, IsVideoReady comes first, GrantVideoReward
// follows the viewing, and StartVideoCooldown then records the server's time.
int BattleStamina::Left() const {
  const UserInfoManager& user = UserInfoManager::Instance();
  return isRaid_ ? user.RaidHeart : user.Heart;
}

const char* BattleStamina::ShortageMessage() const {
  return isRaid_ ? Message::NOT_ENOUGH_RAID_HEART : Message::NOT_ENOUGH_HEART;
}

const char* BattleStamina::VideoQuestion() const {
  return isRaid_ ? Message::CONFIRM_PLAY_VIDEO_RAID_HEART : Message::CONFIRM_PLAY_VIDEO_HEART;
}

// Gives a reference into the player's own list, so assigning to it changes what is next written to
// the backend. An empty list gets a blank record first, because front() needs one.
std::string& BattleStamina::LastVideoTime() const {
  auto& times = UserInfoManager::Instance().player_video_cooldown_list.field;
  if (times.empty()) times.emplace_back();
  return isRaid_ ? times.front().raid_heart : times.front().shop_heart;
}

// A time that cannot be read counts as a video never watched.
bool BattleStamina::IsVideoReady(DateTime serverTime) const {
  const DateTime watched = DateTime::TryParse(LastVideoTime()).value_or(DateTime());
  const float coolTime = isRaid_ ? ScCommValuse::Get().raidheart_video_cool_time
                                 : ScCommValuse::Get().heart_video_cool_time;
  // Measured in seconds against the server's time. The limit itself counts as ready: with a
  // cooldown of 300, 300 seconds pass and 299 do not.
  return coolTime <= (serverTime - watched).TotalSeconds();
}

backend::Call<backend::Done> BattleStamina::GrantVideoReward() const {
  const char* key = isRaid_ ? UserKey::kRaidHeart : UserKey::kHeart;
  // Writes a total and not an increase: with 0 left it stores "1".
  return backend::WriteUserData({{key, std::to_string(Left() + 1)}});
}

void BattleStamina::StartVideoCooldown() const {
  // The callback takes a copy of this object, since the caller's may be gone when the time
  // arrives. Without an answer no cooldown is recorded.
  NetworkProcesser::Request<APIServerTimeRes>(APICommand::SERVER_TIME, APIServerTimeReq{},
                                              SystemFunction::server_time, {.showLoading = false})
      .Then([stamina = *this](const auto& time) {
        if (time) stamina.StartVideoCooldownAt(time->field.at(0).ToUtc());
      });
}

void BattleStamina::StartVideoCooldownAt(DateTime serverTime) const {
  UserInfoManager& user = UserInfoManager::Instance();
  // Has to precede the write, which sends the whole list with this time in it.
  LastVideoTime() = serverTime.ToString();
  backend::WriteUserData({{UserKey::kVideoCooldown, json::Write(user.player_video_cooldown_list)}})
      .Then([isRaid = isRaid_](const auto& written) {
        if (!written) return CLog::Log(written.Failure().message);
        if (!isRaid) CLog::Log("update succeeded");
      });

  // Runs without waiting for the write above, whose failure is only logged. The two timers are
  // kept in different forms, hence the separate branches.
  if (isRaid_) {
    user.remain_time_video_raid_heart = ScCommValuse::Get().raidheart_video_cool_time;
  } else {
    user.DeltaTimeVideoShopHeart = 0;
    user.shopTimeStamp_ = serverTime;
    user.isVideoShopHeart = false;
  }
  user.LogMovie(isRaid_ ? "raid_heart" : "shop_heart");
}
