// SPDX-License-Identifier: GPL-3.0-or-later
// Event battles, whose steps open one after the other.

#include "network/records/backend_function.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/battle_start.h"
#include "server/functions/battles/drops.h"
#include "server/functions/battles/event_seasons.h"
#include "server/functions/battles/settlement.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

// Carries an event battle from its start to its settlement. A start checks that the event runs,
// that the step is open to the player and that there is room for units, and then hands over to
// StartBattle. The end finds the step again through the logged battle, pays, and on a win records
// the clear before rolling drops and choosing a code. The player's progress per event is the
// highest step cleared, and both the opening of steps and first clears are judged by it.
const rows::EventStep& FindStep(const Context& context, int eventId, int stepId) {
  for (const rows::EventStep& step : TitleRows<EventStageStep>(context)) {
    if (step.event_id == eventId && step.step_id == stepId) return step;
  }
  RefuseAsUnknown();
}

// Reads the table through EventStagesNow, so rows without dates of their own already carry this
// season's period. An event that is not shown does not run, whatever its dates.
bool IsRunning(const Context& context, int eventId) {
  return std::ranges::any_of(EventStagesNow(context).field, [&](const auto& event) {
    return event.event_id == eventId && event.is_show == 1 &&
           IsOpen(context, event.start_date, event.end_date);
  });
}

// The lobby's list of units and the settlement both take their drops from here, so they work from
// the same rows.
std::vector<Drop> DropsOf(const Context& context, const rows::EventStep& step) {
  std::vector<Drop> drops;
  for (const EventDrop& drop : ServerRows<EventDrop>(context)) {
    if (drop.event_id == step.event_id && drop.step_id == step.step_id) drops.push_back(drop);
  }
  return drops;
}

// The reference points into `events`, so it holds only while that object lives and no further row
// is added. A new row starts at step 0, which leaves step 1 as the first one open.
rows::EventProgress& ProgressIn(PlayerEventStageStepClear& events, int eventId) {
  if (auto* progress = FindRow(events.field, &rows::EventProgress::event_id, eventId))
    return *progress;
  return events.field.emplace_back(rows::EventProgress{.event_id = eventId});
}

// True when the step was cleared for the first time.
bool RecordClear(const Player& player, const rows::EventStep& step) {
  auto events = Load<PlayerEventStageStepClear>(player);
  rows::EventProgress& progress = ProgressIn(events, step.event_id);
  // Compared before the next line raises the progress, or no clear would ever count as the first.
  // With step 4 reached, another win at step 2 is no first clear and leaves the 4, but still adds
  // to the clear count.
  const bool firstClear = progress.step_id < step.step_id;
  progress.step_id = std::max(progress.step_id, step.step_id);
  ++progress.clear_count;
  Store(player, events);
  return firstClear;
}

// Empty unless this is the last step of an event that has a code.
std::string PrizeCode(const Context& context, const rows::EventStep& step) {
  for (const rows::EventStep& other : TitleRows<EventStageStep>(context)) {
    // One later step in the same event is enough to show that this is not the last.
    if (other.event_id == step.event_id && other.step_id > step.step_id) return "";
  }
  const auto* prize =
      FindRow(ServerRows<PromotionCode>(context), &PromotionCode::event_id, step.event_id);
  return prize ? prize->code : "";
}

std::vector<rows::BattleStart> StartEvent(Context& context,
                                          const parameters::EventBattleStart& params) {
  const Player player = RegisteredCaller(context);
  const rows::EventStep& step = FindStep(context, params.event_id, params.step_id);
  if (!IsRunning(context, step.event_id)) Refuse(OVER_EXPIRY_TIME);
  auto events = Load<PlayerEventStageStepClear>(player);
  // A player who has cleared step 3 may start steps 1 to 4, but not 5. ProgressIn may add a row
  // here, but only to the local copy, which is not stored.
  if (step.step_id > ProgressIn(events, step.event_id).step_id + 1) Refuse(NO_CLEAR_STAGE);
  // Checked before StartBattle, so a player without room loses no heart.
  RequireRoomForUnits(context, player);

  // The step goes into `stage_id`; EndEvent needs it together with the event id to find the step
  // again.
  const Battle battle = {.type = BATTLE_TYPE_EVENT_STAGE,
                         .stage_id = step.step_id,
                         .event_id = step.event_id,
                         .team_id = params.player_team};
  return {StartBattle(context, battle, params.select_friend_id)};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::EVENT_BATTLE_START, StartEvent);

rows::EventBattleEnd SettleStep(const Context& context, const rows::EventStep& step,
                                Settlement& settlement) {
  // Pay is given for any result, with PayFor deciding the amount; drops, progress and code need a
  // win.
  settlement.PayOut(PayFor(step, settlement.Result()));
  std::string code;
  if (settlement.IsWin()) {
    // Must come before the rolls and the code, which both depend on whether this clear is the
    // first.
    const bool firstClear = RecordClear(context.Caller(), step);
    for (const Drop& drop : DropsOf(context, step)) settlement.Roll(drop, firstClear);
    if (firstClear) code = PrizeCode(context, step);
  }
  return {settlement.Rows(), {step.event_id}, {step.step_id}, {code}};
}

json::Value EndEvent(Context& context, const parameters::BattleEnd& params) {
  return EndBattle(
      context, BATTLE_TYPE_EVENT_STAGE, params, [&](const Battle& battle, Settlement& settlement) {
        // The step comes from the logged battle, not from the request, so the end settles the step
        // that was started.
        return AsSent(
            SettleStep(context, FindStep(context, battle.event_id, battle.stage_id), settlement));
      });
}
REGISTER_CLOUD_FUNCTION(BackendFunction::EVENT_BATTLE_END, EndEvent);

std::vector<rows::RewardId> ListEventUnits(Context& context,
                                           const parameters::EventStageReward& params) {
  return UnitsAmong(DropsOf(context, FindStep(context, params.event_id, params.step_id)));
}
REGISTER_CLOUD_FUNCTION(BackendFunction::EVENT_STAGE_REWARD, ListEventUnits);

}  // namespace
}  // namespace server
