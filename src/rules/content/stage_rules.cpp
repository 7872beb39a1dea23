// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of stages and treasures, and the event stages that are open.

#include "framework/player/user_info_manager.h"
#include "network/records/stage_records.h"
#include "rules/content/stage_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

// The tables hold is_show as a number, and an event with any other value stays hidden.
constexpr int kShown = 1;

// The list leaves out the instants at which an event starts and ends.
bool IsListed(const rows::EventStageEntry& event, DateTime now) {
  return DateTime::Parse(event.start_date) < now && now < DateTime::Parse(event.end_date) &&
         event.is_show == kShown;
}

// Gives the first row with this id that is both shown and within its dates. An id may occur more
// than once: a row that is hidden or out of its dates is passed over and the search goes on. Empty
// when none fits.
std::optional<rows::EventPresentation> OpenEvent(const TitleData& titles, int eventId,
                                                 DateTime now) {
  for (const rows::EventStageEntry& event : StoredRows<EventStage>(titles)) {
    if (event.event_id != eventId || event.is_show != kShown) continue;
    if (!IsWithin(now, event.start_date, event.end_date)) continue;
    return {{event.event_id, event.event_link, event.detail_image_url, event.event_name,
             event.event_image_name}};
  }
  return std::nullopt;
}

// Adds an entry for an event that is opened for the first time. Of several, the last counts.
int ClearedStep(PlayerEventStageStepClear& progress, int eventId) {
  auto& entries = progress.field;
  // Searched from the back: with the entries step 2 and then step 4 for one event, the answer is
  // 4.
  const auto last =
      std::ranges::find(entries.rbegin(), entries.rend(), eventId, &rows::EventProgress::event_id);
  if (last != entries.rend()) return last->step_id;
  // The entry is added to the caller's progress in memory; it lasts only if the caller stores it.
  entries.push_back({.event_id = eventId});
  return 0;
}

// Shows the cleared steps and the next one: with 3 cleared, steps up to 4 are listed, and with
// none cleared, step 1. The lower bound of 1 keeps the first step open even if the stored number
// is negative.
std::vector<rows::OpenEventStep> OpenSteps(const TitleData& titles, int eventId, int clearedStep) {
  const int lastOpen = std::max(clearedStep + 1, 1);
  std::vector<rows::OpenEventStep> steps;
  for (const rows::EventStep& step : StoredRows<EventStageStep>(titles)) {
    if (step.event_id != eventId || step.step_id > lastOpen) continue;
    steps.push_back({step.event_id, step.step_id, step.image_url});
  }
  return steps;
}

BackendResult ListedEvents(std::span<const rows::EventStageEntry> table, DateTime now) {
  BackendResult answer;
  for (const rows::EventStageEntry& event : table) {
    if (!IsListed(event, now)) continue;
    answer.AddRow(rows::OpenEventStage{event.event_id, event.event_name, event.event_image_name,
                                       event.end_date, event.start_date});
  }
  return answer;
}

}  // namespace

RuleTask StageFunction::stage_state_all(APIStageStateAllReq, BackendService& service) {
  const auto titles = co_await backend::ReadTitleData({TitleKey::kStage});
  if (!titles) co_return service.Fail(NOT_FOUND_MASTER_DATA);

  BackendResult answer;
  // Answers with just these five fields of a stage.
  for (const rows::Stage& stage : StoredRows<StageModel>(*titles)) {
    answer.AddRow(rows::StageState{stage.id, stage.difficulty, stage.state, stage.place_name,
                                   stage.playerlevel});
  }
  co_return answer;
}

RuleTask StageFunction::treasure_all(APITreasureAllReq, BackendService& service) {
  const auto titles =
      co_await backend::ReadTitleData({TitleKey::kBigTreasure, TitleKey::kSmallTreasure});
  if (!titles) co_return service.Fail(NOT_FOUND_MASTER_DATA);
  // Both tables go into one row, so the reader gets a single object with two lists.
  co_return service.Row(
      rows::Treasures{StoredRows<BigTreasure>(*titles), StoredRows<SmallTreasure>(*titles)});
}

// The rows are read as StageTreasure and answered as TreasurePosition.
RuleTask StageFunction::treasure_find_position(APITeasureFindPositionReq, BackendService&) {
  return ListTitleData<StageTreasure, rows::TreasurePosition>();
}

RuleTask StageFunction::event_stage_all(APIEventStageAllReq, BackendService&) {
  return ListCurrent<EventStage>(ListedEvents);
}

// The event is checked against the tables and the server's time before the player's record is
// read, so a request for an event that is not open changes nothing.
RuleTask StageFunction::event_stage_detail(APIEventStageDetailReq request,
                                           BackendService& service) {
  const auto titles =
      co_await backend::ReadTitleData({TitleKey::kEventStage, TitleKey::kEventStageStep});
  if (!titles) co_return service.Fail(SOURCE_ERROR);
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return service.Fail(SOURCE_ERROR);
  const auto event = OpenEvent(*titles, request.event_id, *now);
  if (!event) co_return Refuse(SOURCE_ERROR, "Not found event stage data");

  const auto record = co_await backend::ReadUserData({UserKey::kEventStageStepClear});
  if (!record) co_return service.Fail(SOURCE_ERROR);
  auto progress = ReadModel<PlayerEventStageStepClear>(*record);
  const int cleared = ClearedStep(progress, request.event_id);
  // Shared state outside this rule: it holds the last step cleared, not the next one that
  // OpenSteps also lists.
  UserInfoManager::Instance().currentEventStep = cleared;
  // Written even when no entry was added, and the result is not looked at: the detail is answered
  // either way. If a new entry was not kept, the next call finds none and adds it again.
  co_await WriteStored(progress);
  co_return service.Row(rows::EventStageDetail{
      .step_info = OpenSteps(*titles, request.event_id, cleared), .detail_info = {*event}});
}
