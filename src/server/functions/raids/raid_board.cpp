// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/raids/raid_board.h"

#include "network/shared/template_text.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"
#include "server/functions/social/people.h"

namespace server {
namespace {

using namespace TemplateText;

// Keeps each raid in two places that have to agree: the full record in a collection under its
// uuid, and list entries that tell who found or attacked it and when it ends. Save writes both and
// ForgetOldRaids removes both. The reading methods take ids from the lists, load the records and
// then filter them for the one caller a board is made for. Making a board refuses a caller who is
// not registered.
constexpr int kUuidLength = 32;
constexpr int kHistoryDays = 7;

}  // namespace

const char* Raid::Status(DateTime now) const {
  // Tested before the time, so a boss beaten in time still counts as beaten after the raid's end
  // has passed.
  if (hp == 0) return RAID_STATUS_SUCCEED;
  return IsRunning(now) ? RAID_STATUS_PLAYING : RAID_STATUS_FAILED;
}

const Raider* Raid::FindRaider(std::string_view playerId) const {
  return FindRow(raiders, &Raider::player_id, playerId);
}

Raider& Raid::Enrol(const std::string& playerId) {
  if (Raider* raider = FindRow(raiders, &Raider::player_id, playerId)) return *raider;
  // The reference points into the vector, so it may dangle as soon as another raider is added.
  return raiders.emplace_back(Raider{.player_id = playerId});
}

std::vector<Raider> Raid::Ranking() const {
  std::vector<Raider> ranking = raiders;
  // The stable sort keeps the joining order among equals: scores of 50, 80 and 50 rank as the 80,
  // the earlier 50, the later 50.
  std::ranges::stable_sort(ranking, std::greater(), &Raider::score);
  return ranking;
}

RaidBoard::RaidBoard(const Context& context)
    : context_(context),
      player_(RegisteredCaller(context)),
      raids_(context.Shared<Raid>("raids")) {}

bool RaidBoard::RollDiscovery() const {
  const RaidKind* kind = KindToFind();
  if (!kind || !HasRaidLevel() || !context_.Random().Chance(kind->find_rate, kCertainRate))
    return false;
  // This asks only for raids that the caller found, so one that a friend found does not stand in
  // the way. The list entries hold no hit points, hence the check of each record: a boss already
  // beaten does not count.
  for (const Raid& raid : Records(context_.Lists().RaidsOf(player_.Id(), true, context_.Now()))) {
    if (raid.IsRunning(context_.Now())) return false;
  }
  // Old raids are cleared only here, when a new one is about to be added.
  ForgetOldRaids();
  Save({.uuid = context_.Random().Identifier(kUuidLength),
        .raid_id = kind->raid_id,
        .finder_id = player_.Id(),
        .hp = kind->hp,
        .ends_at = context_.Now().AddHours(RAID_VALID_TIME)});
  return true;
}

std::vector<Raid> RaidBoard::Running() const {
  const ListTables lists = context_.Lists();
  std::vector<OrderedId> entries = lists.RaidsOf(player_.Id(), false, context_.Now());
  std::vector<std::string> acquaintances;
  if (HasRaidLevel()) {
    for (const backend::Friend& added : player_.Friends()) acquaintances.push_back(added.friend_id);
    for (const std::string& follower : player_.Followers()) acquaintances.push_back(follower);
  }
  for (const std::string& id : acquaintances)
    std::ranges::copy(lists.RaidsOf(id, true, context_.Now()), std::back_inserter(entries));

  // The same raid can come from the caller's own list and from an acquaintance's. Since unique
  // compares neighbours only, the sort has to come first.
  std::ranges::sort(entries, {}, &OrderedId::order);
  const auto repeated = std::ranges::unique(entries, {}, &OrderedId::id);
  entries.erase(repeated.begin(), repeated.end());
  std::vector<Raid> running;
  for (const Raid& raid : Records(entries)) {
    // The lists above only gather candidates; CanSee has the last word, by the same rule that
    // StartRaid applies.
    if (raid.IsRunning(context_.Now()) && CanSee(raid)) running.push_back(raid);
  }
  return running;
}

std::vector<Raid> RaidBoard::Involving() const {
  std::vector<OrderedId> entries = context_.Lists().RaidsOf(player_.Id(), false);
  std::ranges::reverse(entries);
  return Records(entries);
}

std::vector<Raid> RaidBoard::Records(const std::vector<OrderedId>& entries) const {
  std::vector<Raid> raids;
  for (const OrderedId& entry : entries) {
    if (std::optional<Raid> raid = raids_.Find(entry.id)) raids.push_back(std::move(*raid));
  }
  return raids;
}

void RaidBoard::Save(const Raid& raid) const {
  raids_.Put(raid.uuid, raid);
  const ListTables lists = context_.Lists();
  // True marks the finder's entry, which is what RollDiscovery asks for; the raiders are entered
  // with false.
  lists.Enrol(raid.uuid, raid.finder_id, true, raid.ends_at);
  for (const Raider& raider : raid.raiders)
    lists.Enrol(raid.uuid, raider.player_id, false, raid.ends_at);
}

Raid RaidBoard::Find(std::string_view uuid) const {
  const std::optional<Raid> raid = raids_.Find(uuid);
  if (!raid) Refuse(NOT_FOUND_RAID_INFO);
  return *raid;
}

bool RaidBoard::IsInvolvedIn(const Raid& raid) const {
  return raid.finder_id == player_.Id() || raid.FindRaider(player_.Id());
}

bool RaidBoard::CanSee(const Raid& raid) const {
  return IsInvolvedIn(raid) || (HasRaidLevel() && IsAcquainted(context_, raid.finder_id));
}

const RaidKind& RaidBoard::Kind(int raidId) const {
  return Known(FindRow(ServerRows<RaidKind>(context_), &RaidKind::raid_id, raidId));
}

bool RaidBoard::HasRaidLevel() const {
  return player_.Int(UserKey::kLevel) >= CommonValues(context_).min_raid_level;
}

const RaidKind* RaidBoard::KindToFind() const {
  const int level = player_.Int(UserKey::kLevel);
  const RaidKind* reached = nullptr;
  for (const RaidKind& kind : ServerRows<RaidKind>(context_)) {
    // The last row that fits wins, so the table has to be in rising order of level. With rows for
    // levels 10, 20 and 30, a player at 25 gets the one for 20.
    if (kind.min_player_level <= level) reached = &kind;
  }
  return reached;
}

void RaidBoard::ForgetOldRaids() const {
  const ListTables lists = context_.Lists();
  for (const std::string& uuid : lists.RaidsEndedBefore(context_.Now().AddDays(-kHistoryDays))) {
    // Both the record and its list entries go, or the lists would keep naming a raid that can no
    // longer be found.
    raids_.Remove(uuid);
    lists.ForgetRaid(uuid);
  }
}

}  // namespace server
