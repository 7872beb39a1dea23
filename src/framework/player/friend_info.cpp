// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/friend_info.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "network/records/friend_records.h"

// Builds friend and helper entries from network rows. Fields are copied as they come, apart from
// the stage of a real player; facebookId_ has no source in the row and stays empty.
FriendInfo::FriendInfo(const rows::Friend& row)
    : friendId_(row.player_id),
      nickname_(row.nickname),
      stageId_(row.stage_id),
      level_(row.level),
      profileUnitId_(row.profile_unit_id),
      helpRemainSec_(row.help_remaining_time),
      pvpRemainSec_(row.pvp_remaining_time),
      playerType_(Define::PlayerType{row.player_type}),
      follower(row.follower) {
  // With a last stage of 300, a player's 305 becomes 300. Other player types keep their number.
  if (playerType_ == Define::PlayerType::PLAYER)
    stageId_ = std::min(stageId_, ScCommValuse::Get().lastStage_);
}

HelperInfo::HelperInfo(const rows::Helper& row)
    : helperId_(row.player_id),
      nickname_(row.nick),
      level_(row.level),
      profile_unit_id_(row.profile_unit_id) {}
