// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/mission_function.h"

#include "network/records/mission_records.h"
#include "network/shared/mission_progress.h"
#include "platform/engine/clog.h"
#include "platform/text/strings.h"
#include "rules/function_command.h"

using namespace rule;
using namespace TemplateText;

namespace {

// What the rows of one list are judged by.
struct Standing {
  // Judge subtracts the baseline from these totals, so a standing whose baseline keeps its
  // defaults, as in the beginner and normal lists, is judged by the running totals alone.
  rows::MissionCounters counters;
  rows::MissionCounters baseline;  // what had been counted before the list's period
  // StandingOf narrows these to one list's type; ListPeriod narrows them again to the current
  // period.
  std::vector<rows::TakenMissionReward> taken;
};

// A list's missions, and the one that asks for all the others.
struct MissionList {
  std::vector<rows::LastingMission> missions;
  // Empty when the table has no such row. JudgeWeek and mission_beginner take it with value(),
  // which throws on empty, so their tables must hold one; mission_common does without.
  std::optional<rows::LastingMission> completion;
};

// The counters and the list of rewards taken are uploaded without waiting, so that a game killed
// or cut off at its first sign-in may never have stored them: the server counts them as zero and
// empty, and so do these rules.
rows::MissionTotals CountersOf(const UserData& record) {
  const auto counters = ReadModel<MissionRecord>(record).field;
  return counters.empty() ? rows::MissionTotals() : counters.front();
}

// The baseline is left at its defaults; ListPeriod fills it in afterwards. listType must be upper
// case, because the stored types are raised to upper case before the comparison.
Standing StandingOf(const UserData& record, std::string_view listType) {
  Standing standing = {.counters = CountersOf(record),
                       .taken = ReadModel<MissionReward>(record).field};
  std::erase_if(standing.taken,
                [&](const auto& entry) { return ToUpper(entry.mission_type) != listType; });
  return standing;
}

// Copies the table's part of a mission and leaves progress, receipt and completion time at their
// defaults for the judging to fill in.
rows::LastingMission Unstarted(const rows::Mission& mission) {
  return {{.mission_id = mission.ID,
           .mission_detail = mission.mission_detail,
           .reward_type = mission.reward_type,
           .reward_id = mission.reward_id,
           .reward_count = mission.reward_count,
           .desc = mission.desc,
           .mission_count = mission.mission_count}};
}

// Does nothing when no reward was taken for the mission.
void MarkIfReceived(rows::LastingMission& row, const Standing& standing) {
  const auto* entry =
      FindRow(standing.taken, &rows::TakenMissionReward::mission_id, row.mission_id);
  if (!entry) return;
  row.received = true;
  // A receipt outweighs the counters: with a target of 5 and a count of 3, a received mission
  // still shows 5 of 5, and IsDone then holds for it as well.
  row.progress_count = row.mission_count;
  row.complete_time = entry->received_at;
}

// With a counter at 12 and a baseline of 9, the mission shows a progress of 3. The receipt is
// looked up last, because it overwrites that figure.
rows::LastingMission Judge(const rows::Mission& mission, const Standing& standing) {
  rows::LastingMission row = Unstarted(mission);
  row.progress_count = MissionCounter(standing.counters, mission.mission_detail) -
                       MissionCounter(standing.baseline, mission.mission_detail);
  MarkIfReceived(row, standing);
  return row;
}

// Progress is not cut off at the target, so 7 of 5 has to count as done too.
bool IsDone(const rows::LastingMission& row) {
  return row.progress_count >= row.mission_count;
}

// The completion may stand anywhere in the table, so it is set aside first and judged after the
// loop, once the other missions have their progress. It stays out of the missions and so never
// waits for itself. Of several rows with its name, the last is kept.
MissionList JudgeList(std::span<const rows::Mission> table, const Standing& standing,
                      std::string_view completionName) {
  MissionList list;
  for (const rows::Mission& mission : table) {
    if (mission.mission_detail == completionName) {
      list.completion = Unstarted(mission);
    } else {
      list.missions.push_back(Judge(mission, standing));
    }
  }
  if (!list.completion) return list;

  // The table's own count is replaced, so the completion reads 0 of 1 or 1 of 1.
  list.completion->mission_count = 1;
  // This also holds for an empty list, so a completion that stands alone in its table is done at
  // once. Its receipt is looked up only when the others are done.
  if (std::ranges::all_of(list.missions, IsDone)) {
    list.completion->progress_count = 1;
    MarkIfReceived(*list.completion, standing);
  }
  return list;
}

// Once it is received, a beginner mission reports its count under another name.
json::Value BeginnerRow(const rows::MissionProgress& mission) {
  json::Value row = json::ToValue(mission);
  if (!mission.received) return row;
  for (json::Member& member : row.AsObject()) {
    if (member.name == "progress_count") member.name = "progress";  // in the same place
  }
  return row;
}

// Only a received normal mission carries the time of its receipt; an open one has no such key.
json::Value NormalRow(const rows::LastingMission& mission) {
  if (mission.received) return json::ToValue(mission);
  // The cast picks the conversion of the base type, which leaves out what LastingMission adds to
  // it.
  return json::ToValue(static_cast<const rows::MissionProgress&>(mission));
}

// The counters as they stood when the period was first seen. When storing them fails, the next
// listing takes them again.
template <class Snapshot>
TaskOf<rows::MissionSnapshot> Baseline(UserData record, MissionPeriod period, DateTime now) {
  // A snapshot from an earlier period is not used; the code below replaces it.
  if (record.contains(Snapshot::kKey)) {
    const rows::MissionSnapshot stored = StoredRecordRows<Snapshot>(record).at(0);
    if (period.Contains(DateTime::Parse(stored.created_at))) co_return stored;
  }
  // What was counted before the period's first listing goes into the baseline. With a counter of
  // 40 at that listing, progress starts at 0, and at 43 it is 3.
  rows::MissionSnapshot snapshot = CountersOf(record);
  snapshot.created_at = now.ToString();
  co_await WriteStored(Snapshot{{snapshot}});
  co_return snapshot;
}

using PeriodAt = MissionPeriod (*)(DateTime now);
using PeriodJudge = std::vector<rows::LastingMission> (*)(std::span<const rows::Mission>,
                                                          const Standing&);

// Table names the missions and Snapshot the record that holds the period's baseline. The list type
// is taken by value, because the coroutine still needs it after its first wait, when the caller's
// argument may be gone.
template <class Table, class Snapshot>
RuleTask ListPeriod(std::string listType, PeriodAt periodAt, PeriodJudge judge) {
  const auto clock = backend::ReadServerTime();
  const auto titleRead = backend::ReadTitleData({Table::kKey});
  const UserData record = *co_await backend::ReadUserData(
      {UserKey::kMissionRecord, UserKey::kMissionReward, Snapshot::kKey});
  const auto table = StoredRows<Table>(*co_await titleRead);
  const DateTime now = *co_await clock;

  const MissionPeriod period = periodAt(now);
  Standing standing = StandingOf(record, listType);
  standing.baseline = co_await Baseline<Snapshot>(record, period, now);
  // Rewards from earlier periods are dropped, so a mission received yesterday is open again today.
  std::erase_if(standing.taken, [&](const auto& entry) {
    return !period.Contains(DateTime::Parse(entry.received_at));
  });

  BackendResult answer;
  // Taking each row as MissionProgress leaves the completion time out of the answer; the period's
  // start goes with it instead.
  for (const rows::MissionProgress& row : judge(table, standing))
    answer.AddRow(rows::PeriodMission{row, period.start.ToString()});
  co_return answer;
}

// The daily list sets no completion apart: every row is judged by its own counter.
std::vector<rows::LastingMission> JudgeDay(std::span<const rows::Mission> table,
                                           const Standing& standing) {
  std::vector<rows::LastingMission> missions;
  for (const rows::Mission& mission : table) missions.push_back(Judge(mission, standing));
  return missions;
}

std::vector<rows::LastingMission> JudgeWeek(std::span<const rows::Mission> table,
                                            const Standing& standing) {
  MissionList list = JudgeList(table, standing, MISSION_WEEKLY_COMPLETE);
  // The completion always comes last, wherever it stands in the table.
  list.missions.push_back(list.completion.value());
  return list.missions;
}

}  // namespace

RuleTask MissionFunction::mission_beginner(APIMissionBeginnerReq, BackendService& service) {
  const auto titleRead = backend::ReadTitleData({TitleKey::kBeginnerMission});
  const auto record =
      co_await backend::ReadUserData({UserKey::kMissionRecord, UserKey::kMissionReward});
  auto table = StoredRows<BeginnerMission>(*co_await titleRead);
  // A beginner mission is done after one time, whatever count the table gives.
  for (rows::Mission& mission : table) mission.mission_count = 1;

  const MissionList list =
      JudgeList(table, StandingOf(*record, BEGINNER_MISSION), MISSION_BEGINNER_COMPLETE);
  // Here the completion leads the answer, while the normal and weekly lists put it at the end.
  BackendResult answer = service.Row<rows::MissionProgress>(list.completion.value());
  for (const rows::LastingMission& mission : list.missions) answer.AddRow(BeginnerRow(mission));
  co_return answer;
}

RuleTask MissionFunction::mission_common(APIMissionCommonReq, BackendService&) {
  const auto titleRead = backend::ReadTitleData({TitleKey::kNormalMission});
  const auto record =
      co_await backend::ReadUserData({UserKey::kMissionRecord, UserKey::kMissionReward});
  const auto table = StoredRows<NormalMission>(*co_await titleRead);

  const MissionList list =
      JudgeList(table, StandingOf(*record, NORMAL_MISSION), MISSION_COMMON_COMPLETE);
  BackendResult answer;
  for (const rows::LastingMission& mission : list.missions) answer.AddRow(NormalRow(mission));
  // The completion keeps its reward's id also once all is done, so that its row shows the reward.
  if (list.completion) answer.AddRow(NormalRow(*list.completion));
  co_return answer;
}

RuleTask MissionFunction::mission_daily(APIMissionDailyReq, BackendService&) {
  return ListPeriod<DailyMission, DailyRecord>(DAILY_MISSION, MissionPeriod::Day, JudgeDay);
}

RuleTask MissionFunction::mission_weekly(APIMissionWeeklyReq, BackendService&) {
  return ListPeriod<WeeklyMission, WeeklyRecord>(WEEKLY_MISSION, MissionPeriod::Week, JudgeWeek);
}

// Nothing is judged here: the request goes to a backend function, whose result is the answer.
RuleTask MissionFunction::get_mission_reward(APIGetMissionRewardReq request, BackendService&) {
  json::Value parameter = json::ToValue(Project<parameters::GetMissionReward>(request));
  if (request.mission_ids.empty()) {
    // Without ids the key is left out altogether, so the function does not receive an empty text.
    parameter.Erase("mission_ids");
  } else {
    CLog::Log("mission_ids: " + request.mission_ids);
  }
  return RunFunction(BackendFunction::GET_MISSION_REWARD, parameter);
}
