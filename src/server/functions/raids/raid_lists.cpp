// SPDX-License-Identifier: GPL-3.0-or-later
// What the raid screens show outside the battle.

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/raid_records.h"
#include "server/functions/common/master_data.h"
#include "server/functions/raids/raid_board.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

// Turns raid records into the rows that the raid screens ask for. RaidBoard chooses and orders the
// raids, and RowOf joins each with the figures of its kind and the profile of its finder.
// Remaining times and the current attacker are added only while a raid runs. None of these
// functions saves a raid.
constexpr std::size_t kHistoryLength = 20;

// The caller's own unfinished attack shows as a wait to rejoin instead.
void DescribeAttacker(const Context& context, const Raid& raid, rows::Raid& row) {
  if (!raid.IsUnderAttack(context.Now()) || raid.attack.player_id == context.Caller().Id()) return;
  // An attacker without a profile still holds the boss, so the row gets a default name and picture
  // but the real time left.
  const Profile attacker = FindProfile(context, raid.attack.player_id).value_or(Profile());
  row.join_player_nickname = attacker.nickname;
  row.join_player_profile_unit_id = attacker.profileUnitId;
  row.join_remain_time = SecondsUntil(context, raid.attack.ends_at);
}

rows::Raid RowOf(const Context& context, const Raid& raid) {
  const RaidKind& kind = RaidBoard(context).Kind(raid.raid_id);
  const Profile finder = FindProfile(context, raid.finder_id).value_or(Profile());
  rows::Raid row = {.raid_id = raid.raid_id,
                    .raid_uuid = raid.uuid,
                    .player_id = context.Caller().Id(),
                    .boss_id = kind.boss_id,
                    .level = kind.level,
                    .raid_hp = raid.hp,
                    .raid_max_hp = kind.hp,
                    .finder_player_id = raid.finder_id,
                    .status = raid.Status(context.Now()),
                    .profile_unit_id = finder.profileUnitId,
                    .nickname = finder.nickname};
  // An ended raid keeps the default times, so a wait to rejoin that is still open does not show in
  // the history.
  if (!raid.IsRunning(context.Now())) return row;

  row.remain_time = SecondsUntil(context, raid.ends_at);
  // The row's player_id is the caller's own, set above, so this is the caller's wait and not the
  // finder's. Somebody who has not attacked keeps the default.
  if (const Raider* own = raid.FindRaider(row.player_id))
    row.rejoin_remain_time = SecondsUntil(context, own->rejoin_at);
  DescribeAttacker(context, raid, row);
  return row;
}

std::vector<rows::Raid> ListRunningRaids(Context& context) {
  std::vector<rows::Raid> running;
  for (const Raid& raid : RaidBoard(context).Running()) running.push_back(RowOf(context, raid));
  return running;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_ALL, ListRunningRaids);

// The latest first.
std::vector<rows::Raid> ListFinishedRaids(Context& context) {
  std::vector<rows::Raid> finished;
  for (const Raid& raid : RaidBoard(context).Involving()) {
    if (!raid.IsRunning(context.Now())) finished.push_back(RowOf(context, raid));
    // The limit counts rows, not raids looked at, so a running raid that is passed over takes none
    // of the 20 places.
    if (finished.size() == kHistoryLength) break;
  }
  return finished;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_HISTORY, ListFinishedRaids);

std::vector<rows::RaidScore> ListRaiders(Context& context, const parameters::RaidRecord& params) {
  std::vector<rows::RaidScore> scores;
  for (const Raider& raider : RaidBoard(context).Find(params.raid_uuid).Ranking()) {
    const std::optional<Profile> profile = FindProfile(context, raider.player_id);
    if (!profile) continue;
    // The rank follows the rows already listed, so a raider without a profile leaves no gap: if
    // the second of three is skipped, the third gets rank 2. Equal scores still get different
    // ranks, the earlier raider first. Unlike in SendPrizes, a raider with a score of 0 is listed
    // too.
    const int rank = static_cast<int>(scores.size()) + 1;
    scores.push_back({profile->id, profile->nickname, profile->level, raider.score, rank});
  }
  return scores;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_RECORD, ListRaiders);

std::vector<rows::RaidRankReward> ListPrizes(Context& context,
                                             const parameters::RaidReward& params) {
  // The request names the boss's level and not a raid_id, so RaidBoard::Kind cannot serve here.
  const RaidKind& kind =
      Known(FindRow(ServerRows<RaidKind>(context), &RaidKind::level, params.raid_level));
  std::vector<rows::RaidRankReward> prizes;
  for (const Prize& prize : kind.prizes) {
    // A prize's position in the table is its rank, starting at 1. SendPrizes gives the last one to
    // all lower ranks as well, which this list does not spell out.
    const int rank = static_cast<int>(prizes.size()) + 1;
    prizes.push_back({rank, prize.reward_id, prize.reward_type, prize.reward_count});
  }
  return prizes;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_REWARD, ListPrizes);

// The bare row: this function's rule takes the whole answer for one.
rows::RaidJson TellRaidWaves(Context& context, const parameters::RaidJson& params) {
  // Going through the board also refuses a caller who is not registered, which ListPrizes does not
  // do itself.
  const RaidKind& kind = RaidBoard(context).Kind(params.raid_id);
  return {kind.battle_json, kind.boss_id};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::RAID_JSON, TellRaidWaves);

}  // namespace
}  // namespace server
