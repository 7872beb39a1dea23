// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "network/shared/define_enums.h"

namespace rows {
struct Friend;
struct Helper;
}  // namespace rows

// One of the player's friends. The waits are seconds.
class FriendInfo {
 public:
  FriendInfo() = default;
  // A player's stage is capped at the last one that exists.
  explicit FriendInfo(const rows::Friend& row);

  std::string friendId_;
  std::string facebookId_;
  std::string nickname_;
  int stageId_ = 0;
  int level_ = 0;
  int profileUnitId_ = 0;
  int helpRemainSec_ = 0;
  int pvpRemainSec_ = 0;
  Define::PlayerType playerType_ = Define::PlayerType::NONE;
  bool follower = false;
};

// Someone who is no friend but can be taken into a battle for coins.
class HelperInfo {
 public:
  HelperInfo() = default;
  explicit HelperInfo(const rows::Helper& row);

  std::string helperId_;
  std::string nickname_;
  int level_ = 0;
  int profile_unit_id_ = 0;
};

using FriendInfoPtr = std::shared_ptr<FriendInfo>;
using HelperInfoPtr = std::shared_ptr<HelperInfo>;
