// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/friend_team_data.h"

#include "framework/player/user_info_manager.h"
#include "network/records/friend_records.h"
#include "platform/engine/random.h"

namespace {

// Holds a helper's team, either a sample or one built from network rows, and draws units from it
// at random. Repeated draws may therefore give different units.
constexpr size_t kUnitsCalled = 3;

const UnitDataPtr& AnyOf(const std::vector<UnitDataPtr>& units) {
  // The list must not be empty; both callers see to that first.
  return units[Random::Range(0, static_cast<int>(units.size()))];
}

}  // namespace

FriendTeamData::FriendTeamData() {
  for (int id = 1; id <= PlayerTeamData::MAX_UNIT_SLOT; ++id) {
    teamUnitDataList.push_back(std::make_shared<PlayerUnitData>(id, id, 0, 0, 0));
  }
}

FriendTeamData::FriendTeamData(std::string friendId, const std::vector<rows::TeamUnit>& fieldlist,
                               PicturePtr friendTexture)
    : friendId_(std::move(friendId)), texture_(std::move(friendTexture)) {
  for (const rows::TeamUnit& row : fieldlist) {
    // A level 60 unit lent to a level 45 player fights at 45. The player's level is read once,
    // when the team is built.
    const int level = std::min(row.level, UserInfoManager::Instance().Level);
    teamUnitDataList.push_back(
        std::make_shared<PlayerUnitData>(0, row.unit_id, 0, level, row.sc_count));
  }
}

std::vector<UnitDataPtr> FriendTeamData::GetRandomUnitList() const {
  // Also guarantees that the loop below ends, since it needs at least three entries to draw from.
  if (teamUnitDataList.size() <= kUnitsCalled) return teamUnitDataList;
  std::vector<UnitDataPtr> drawn;
  while (drawn.size() < kUnitsCalled) {
    const UnitDataPtr& unit = AnyOf(teamUnitDataList);
    // Compares pointers, so the same entry is not drawn twice, but two rows with the same unit id
    // can both appear.
    if (std::ranges::count(drawn, unit) == 0) drawn.push_back(unit);
  }
  return drawn;
}

UnitDataPtr FriendTeamData::GetMainUnit() const {
  if (teamUnitDataList.empty()) return nullptr;
  const auto rarityOf = [](const UnitDataPtr& unit) { return unit->GetUnitInfo()->rare; };
  const int highest = rarityOf(std::ranges::max(teamUnitDataList, {}, rarityOf));
  std::vector<UnitDataPtr> rarest = teamUnitDataList;
  // With rarities 3, 5 and 5, the first unit is dropped and one of the other two is drawn.
  std::erase_if(rarest, [&](const UnitDataPtr& unit) { return rarityOf(unit) != highest; });
  return AnyOf(rarest);
}
