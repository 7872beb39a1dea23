// SPDX-License-Identifier: GPL-3.0-or-later
// Paying finished missions. The clients keep the counters. The server does not know a player's
// time zone, so a day or a week begins when the client took its snapshot of the counters.

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/mission_records.h"
#include "network/shared/mission_progress.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"
#include "server/functions/common/claims.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"

namespace server {
namespace {

using namespace TemplateText;

// Where the missions of one type are defined, and where its period's snapshot is kept.
struct ListKeys {
  std::string_view type;
  const char* table;
  const char* snapshot = nullptr;
};

constexpr std::array<ListKeys, 4> kLists = {{
    {BEGINNER_MISSION, TitleKey::kBeginnerMission},
    {NORMAL_MISSION, TitleKey::kNormalMission},
    {DAILY_MISSION, TitleKey::kDailyMission, UserKey::kDailyRecord},
    {WEEKLY_MISSION, TitleKey::kWeeklyMission, UserKey::kWeeklyRecord},
}};

// One of the caller's mission lists in its current period.
class MissionList {
 public:
  MissionList(const Context& context, const ListKeys& keys);

  rows::MissionGrant Pay(std::int64_t id);

 private:
  bool IsEntryFor(const rows::TakenMissionReward& entry, const rows::Mission& mission) const;
  bool IsPaid(const rows::Mission& mission) const;
  bool IsDone(const rows::Mission& mission) const;
  bool AreAllOthersDone() const;
  void MarkPaid(const rows::Mission& mission) const;

  const Context& context_;
  Holdings holdings_;
  std::string type_;
  const std::vector<rows::Mission>& missions_;
  rows::MissionCounters counters_;
  rows::MissionCounters baseline_;
  DateTime periodStart_;
};

bool IsCompletion(const rows::Mission& mission) {
  return mission.mission_detail == MISSION_COMMON_COMPLETE;
}

MissionList::MissionList(const Context& context, const ListKeys& keys)
    : context_(context),
      holdings_(context),
      type_(keys.type),
      missions_(TitleRows<FieldsTable<rows::Mission>>(context, keys.table)) {
  const auto totals = Load<MissionRecord>(holdings_.Owner());
  if (!totals.field.empty()) counters_ = totals.field.front();
  if (!keys.snapshot) return;

  const auto snapshots = holdings_.Owner().Read<FieldTable<rows::MissionSnapshot>>(keys.snapshot);
  if (snapshots.field.empty()) Refuse(COLLECT_NO_COMPLETE);
  baseline_ = snapshots.field.front();
  periodStart_ = DateTime::Parse(snapshots.field.front().created_at);
}

rows::MissionGrant MissionList::Pay(std::int64_t id) {
  const rows::Mission& mission = Known(FindRow(missions_, &rows::Mission::ID, id));
  if (IsPaid(mission)) Refuse(ALREADY_REWARD);
  if (!(IsCompletion(mission) ? AreAllOthersDone() : IsDone(mission))) Refuse(COLLECT_NO_COMPLETE);

  const Reward reward = holdings_.Grant(
      {mission.reward_type, mission.reward_id, mission.reward_count}, AtCap::kRefuse);
  MarkPaid(mission);
  return {mission.ID, type_, {reward}};
}

bool MissionList::IsEntryFor(const rows::TakenMissionReward& entry,
                             const rows::Mission& mission) const {
  return entry.mission_id == mission.ID && ToUpper(entry.mission_type) == type_;
}

bool MissionList::IsPaid(const rows::Mission& mission) const {
  return std::ranges::any_of(Load<MissionReward>(holdings_.Owner()).field, [&](const auto& entry) {
    return IsEntryFor(entry, mission) && DateTime::Parse(entry.received_at) >= periodStart_;
  });
}

// Beginner missions state no target and need a count of one.
bool MissionList::IsDone(const rows::Mission& mission) const {
  const std::int64_t count = MissionCounter(counters_, mission.mission_detail);
  return count - MissionCounter(baseline_, mission.mission_detail) >=
         std::max(mission.mission_count, 1);
}

bool MissionList::AreAllOthersDone() const {
  return std::ranges::all_of(missions_, [this](const rows::Mission& mission) {
    return IsCompletion(mission) || IsDone(mission) || IsPaid(mission);
  });
}

// The entry of an earlier period gives way, which keeps the list short.
void MissionList::MarkPaid(const rows::Mission& mission) const {
  auto paid = Load<MissionReward>(holdings_.Owner());
  std::erase_if(paid.field, [&](const auto& entry) { return IsEntryFor(entry, mission); });
  paid.field.push_back({mission.ID, type_, context_.Now().ToString()});
  Store(holdings_.Owner(), paid);
}

std::vector<rows::MissionGrant> PayMissions(Context& context,
                                            const parameters::GetMissionReward& params) {
  MissionList list(context, Known(FindRow(kLists, &ListKeys::type, ToUpper(params.mission_type))));
  return ClaimEach(params.mission_id, params.mission_ids,
                   [&](std::int64_t id) { return list.Pay(id); });
}
REGISTER_CLOUD_FUNCTION(BackendFunction::GET_MISSION_REWARD, PayMissions);

}  // namespace
}  // namespace server
