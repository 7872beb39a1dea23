// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/asset.h"

namespace rows {
struct TeamUnit;
}

// A helper's team, borrowed for one battle.
class FriendTeamData {
 public:
  // A sample team.
  FriendTeamData();
  // No unit fights above the borrower's level.
  FriendTeamData(std::string friendId, const std::vector<rows::TeamUnit>& fieldlist,
                 PicturePtr friendTexture);

  const std::string& GetFriendId() const { return friendId_; }
  const PicturePtr& GetProfileTexture() const { return texture_; }
  const std::vector<UnitDataPtr>& GetTeamUnitList() const { return teamUnitDataList; }
  // Up to three different units.
  std::vector<UnitDataPtr> GetRandomUnitList() const;
  // One of the rarest units; none for an empty team.
  UnitDataPtr GetMainUnit() const;

 private:
  std::string friendId_;
  PicturePtr texture_;
  std::vector<UnitDataPtr> teamUnitDataList;
};
