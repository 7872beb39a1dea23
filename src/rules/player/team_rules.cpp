// SPDX-License-Identifier: GPL-3.0-or-later
// The teams and the unit on the player's profile.

#include "network/records/team_records.h"
#include "network/shared/purse.h"
#include "rules/player/player_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

template <class Values>
bool HasDuplicates(const Values& values) {
  // A set drops repeats, so its size falls short when there are any: 3, 5, 3 gives a set of 2
  // against 3 values. An empty list has no duplicates.
  return std::set(values.begin(), values.end()).size() != values.size();
}

// A slot holding 0 is empty and is left out, so slots 7, 0, 9, 0, 0 give 7 and 9. Without this,
// two empty slots would count as a duplicate.
std::vector<std::int64_t> MembersOf(const APIPlayerTeamEditReq& edit) {
  std::vector<std::int64_t> members;
  std::ranges::remove_copy(edit.Slots(), std::back_inserter(members), 0);
  return members;
}

// Looks at the request alone. One owned unit placed in two slots fails here as WRONG_PARAMETER,
// while two different units of one kind pass and are caught by CheckMembers.
bool IsWellFormed(const APIPlayerTeamEditReq& edit) {
  return edit.team_id >= 1 && edit.team_id <= MAX_TEAM_COUNT &&
         edit.leader_slot >= MIN_UNIT_SLOT_NUMBER && edit.leader_slot <= MAX_UNIT_SLOT_NUMBER &&
         !HasDuplicates(MembersOf(edit));
}

// Gives a result code. A team holds owned units, no two of one kind.
int CheckMembers(const APIPlayerTeamEditReq& edit, const UserData& record,
                 const TitleData& titles) {
  const auto owned = StoredRecordRows<PlayerUnitModel>(record);
  const auto masters = StoredRows<TitleDataUnitModel>(titles);
  std::vector<int> kinds;
  for (const std::int64_t id : MembersOf(edit)) {
    const rows::OwnedUnit* unit = FindRow(owned, &rows::OwnedUnit::id, id);
    if (!unit) return NO_PLAYER_UNIT;
    if (!FindRow(masters, &UnitInfo::unit_id, unit->unit_id)) return WRONG_PARAMETER;
    // The slots name owned units by id, and unit_id is the kind. Owned units 11 and 12 that are
    // both of kind 40 give 40, 40 and so DUPLICATE_UNIT_ID.
    kinds.push_back(unit->unit_id);
  }
  return HasDuplicates(kinds) ? DUPLICATE_UNIT_ID : SUCCESS;
}

}  // namespace

// A team that the player does not have yet is bought.
RuleTask PlayerFunction::player_team_edit(APIPlayerTeamEditReq request, BackendService& service) {
  const auto recordRead =
      backend::ReadUserData({UserKey::kUnit, UserKey::kTeam, UserKey::kCoin, UserKey::kCoinFree});
  const auto titles = co_await backend::ReadTitleData({TitleKey::kUnit});
  const auto record = co_await recordRead;
  if (!IsWellFormed(request)) co_return service.Fail(WRONG_PARAMETER);
  // Relies on SUCCESS being 0, as any other code is taken for a failure.
  if (const int code = CheckMembers(request, *record, *titles)) co_return service.Fail(code);

  UserData changes;
  Purse coins = StoredCoins(*record);
  auto teams = StoredRecord<PlayerTeamModel>(*record);
  rows::Team* team = FindRow(teams.field, &rows::Team::team_id, request.team_id);
  if (!team) {
    if (!coins.Spend(PRICE::NEW_TEAM)) co_return service.Fail(NO_COIN);
    // The balances join the changes only when a team is bought, so editing a team that exists does
    // not write them.
    coins.StoreIn(changes);
    team = &teams.field.emplace_back();
  }
  // Kept in a variable so that begin and end below come from the same container.
  const auto slots = request.Slots();
  *team = {request.team_id, request.leader_slot, {slots.begin(), slots.end()}};
  // The team goes into the same changes as the payment, and Commit sends both in one write.
  WriteModel(changes, teams);
  co_return co_await Commit(changes, service.Row(rows::Coins{coins.Paid(), coins.Free()}));
}

RuleTask PlayerFunction::player_team_all(APIPlayerTeamAllReq, BackendService& service) {
  const auto record = co_await backend::ReadUserData({UserKey::kTeam});
  if (!record) co_return service.Fail(NOT_FOUND_MASTER_DATA);

  BackendResult answer;
  // A stored team with fewer than five slots makes at throw, which fails the whole answer instead
  // of sending a partial team.
  for (const auto& [slot, teamId, leaderSlot] : StoredRecordRows<TeamModel>(*record)) {
    answer.AddRow(rows::TeamSlots{teamId, slot.at(0), slot.at(1), slot.at(2), slot.at(3),
                                  slot.at(4), leaderSlot});
  }
  co_return answer;
}

// Any kind of unit will do, owned or not.
RuleTask PlayerFunction::player_profile_unit_id(APIPlayerProfileUnitIdReq request,
                                                BackendService& service) {
  const auto titles = co_await backend::ReadTitleData({TitleKey::kUnit});
  const auto masters = StoredRows<TitleDataUnitModel>(*titles);
  if (!FindRow(masters, &UnitInfo::unit_id, request.profile_unit_id))
    co_return service.Fail(WRONG_PARAMETER);
  UserData changes;
  WriteInt(changes, UserKey::kProfileUnitId, request.profile_unit_id);
  co_return co_await Commit(changes, service.Succeed());
}
