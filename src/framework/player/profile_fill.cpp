// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/profile_fill.h"

#include <algorithm>
#include <array>

#include "framework/player/user_info_manager.h"
#include "platform/text/enum_text.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"

namespace ProfileFill {

// Copies the rows of server answers into the one UserInfoManager instance, one function per kind
// of answer. Lists are either cleared and refilled or built locally and handed over whole, while
// items and upgrade levels are written by index, so an entry that an answer leaves out keeps its
// value. Units has to run before Teams, because UpdateMyTeam looks the slot ids up among the owned
// units. Login, Stamina and Tips need a first row to read, whereas ActiveBooster accepts an empty
// answer.
void Login(const APIPlayerLoginRes& answer) {
  const APIPlayerLoginRes::Field& row = answer.field.at(0);
  UserInfoManager& user = UserInfoManager::Instance();
  user.PlayerId = row.player_id;
  user.Nickname = row.nick;
  user.PublicCode = row.public_id;
  user.Level = row.level;
  user.Exp = row.exp;
  user.TakeCoins(row);
  user.TakeSeals(row);
  user.CurrentStage = row.stage_id;
  user.ProfileUnitId = row.profile_unit_id;
  user.ClearTicket = row.clear_ticket;
  user.TutorialStep = row.tutorial_step;
  user.RemainMonthlyTicketSec = row.monthly_ticket_remaining_time;
  user.BoosterSec = row.booster_remaining_time;
  // The remaining seconds mean something only with the moment they were taken; ActiveBooster
  // stores the same pair.
  user.boosterTimeStamp_ = DeviceClock::Now();
}

void Stamina(const APIPlayerHeartRes& answer) {
  const APIPlayerHeartRes::Field& row = answer.field.at(0);
  UserInfoManager& user = UserInfoManager::Instance();
  user.Heart = row.heart;
  user.LeftHeartChargeSec = row.next_recovery_sec;
  user.RaidHeart = row.raid_heart;
  user.LeftRaidHeartChargeSec = row.raid_next_recovery_sec;
}

void Units(const APIPlayerUnitAllRes& answer) {
  UserInfoManager& user = UserInfoManager::Instance();
  // AddUnit takes a second unit of a kind for a copy to merge, so filling over the old list would
  // merge units with themselves.
  user.ClearUnit();
  for (const auto& row : answer.field) {
    user.AddUnit(
        std::make_shared<PlayerUnitData>(row.id, row.unit_id, row.exp, row.level, row.sc_count),
        false);
  }
}

void Teams(const APIPlayerTeamAllRes& answer) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.ClearMyTeam();
  for (const auto& row : answer.field) {
    const auto team = std::make_shared<PlayerTeamData>();
    team->teamId = row.team_id;
    std::ranges::copy(row.Slots(), team->myTeamUnitListByUniqueId.begin());
    // leader_slot counts from 1 and leaderSlotIndex from 0: 3 becomes 2, while 1 and 0 both become
    // 0.
    team->leaderSlotIndex = std::max(0, row.leader_slot - 1);
    // Needs the ids and the leader in place, since it turns the ids into units and may then move
    // the leader.
    team->UpdateMyTeam();
    user.AddMyTeam(team);
  }
  // The stored choice may be that of another account.
  if (!user.GetMyTeam()) user.SetMyTeamIndex(0);
}

// An item id has to lie within 0 to 5, the range of the array behind SetItemsUser, whose at throws
// on others.
void Items(const APIPlayerItemAllRes& answer) {
  for (const auto& row : answer.field)
    UserInfoManager::Instance().SetItemsUser(row.item_id, row.count);
}

// The server names the kinds in lower case; any other spelling is not one of ours.
void UpgradeLevels(const APIPlayerUpgradeLevelAllRes& answer) {
  using Define::PlayerUpgradeType;
  constexpr std::array kKinds = {PlayerUpgradeType::SIGEN_SPEED, PlayerUpgradeType::SIGEN_MAX,
                                 PlayerUpgradeType::TOWER_HP};
  for (const auto& row : answer.field) {
    const auto kind = std::ranges::find(kKinds, row.type,
                                        [](PlayerUpgradeType k) { return ToLower(EnumName(k)); });
    // A row that matches no kind is skipped; for the others the enumerator's value is the index
    // into the profile's levels.
    if (kind != kKinds.end())
      UserInfoManager::Instance().SetUpgradeLevel(static_cast<int>(*kind), row.level);
  }
}

void ClearedStages(const APIPlayerStageClearInfoRes& answer) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.ClearStageClearInfo();
  for (const auto& row : answer.field) {
    // A stage that comes in two rows keeps the difficulty of the later one, as the map holds one
    // entry per stage.
    user.AddStageClearInfo(row.stage_id, Define::BattleDifficulty{row.difficulty});
  }
}

void Treasures(const APIPlayerTreasureAllRes& answer) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.ClearTreasure();
  for (const auto& row : answer.field) {
    // Rows with no copies stay out, because IsHaveTreasure takes mere presence in the list as
    // owning.
    if (row.count > 0) user.AddTreasure(row.small_treasure);
  }
}

// SetFriendList adds the friends one by one and registers new marks on the way; Helpers has no
// such step and moves its list in whole.
void Friends(const APIFriendAllRes& answer) {
  std::vector<FriendInfoPtr> friends;
  for (const auto& row : answer.field) friends.push_back(std::make_shared<FriendInfo>(row));
  UserInfoManager::Instance().SetFriendList(friends);
}

void Helpers(const APIHelperRes& answer) {
  std::vector<HelperInfoPtr> helpers;
  for (const auto& row : answer.field) helpers.push_back(std::make_shared<HelperInfo>(row));
  UserInfoManager::Instance().SetHelperList(std::move(helpers));
}

void ExpTable(const APIPlayerExpAllRes& answer) {
  std::vector<int> totals;
  for (const auto& row : answer.field) totals.push_back(row.total);
  UserInfoManager::Instance().SetUserExpTable(std::move(totals));
}

void ActiveBooster(const APIPlayerActiveBoosterRes& answer) {
  // An empty answer leaves the category, the seconds and the time stamp as they were.
  if (answer.field.empty()) return;
  UserInfoManager& user = UserInfoManager::Instance();
  user.BoosterCategory = answer.field[0].category;
  user.BoosterSec = answer.field[0].remaining_time;
  user.boosterTimeStamp_ = DeviceClock::Now();
}

void Tips(const APITipAllRes& answer) {
  const APITipAllRes::Field& sets = answer.field.at(0);
  auto& tips = UserInfoManager::Instance().tip;
  // After this, a type whose set is empty has no entry, and RandomBothTip answers it with an empty
  // text.
  tips.clear();
  if (!sets.tip1.empty()) tips[1] = sets.tip1;
  if (!sets.tip2.empty()) tips[2] = sets.tip2;
}

void Events(const APIEventAllRes& answer) {
  constexpr int kTreasureEvent = static_cast<int>(Define::EventType::STAGE_TREASURE);
  // Assigned from the whole answer, so the flag falls back to false once the event is no longer
  // listed.
  UserInfoManager::Instance().isTreasureUp =
      std::ranges::count(answer.field, kTreasureEvent, &APIEventAllRes::Field::id) > 0;
}

}  // namespace ProfileFill
