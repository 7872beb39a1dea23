// SPDX-License-Identifier: GPL-3.0-or-later
// Moving and removing the account, the tutorial, event logs, the monthly ticket and help.

#include "network/records/account_records.h"
#include "network/records/player_records.h"
#include "rules/function_command.h"
#include "rules/player/player_function.h"

using namespace rule;

// Answers the commands about the account, most of them by handing the work to a function of the
// backend. RunFunction with a parameters type sends the members of the request that the type
// names, and without one it sends an empty object. The function's reply becomes the answer. The
// last three rules work without such a function: they answer from the player's record, a constant
// and a title table.
RuleTask PlayerFunction::preview_migration(APIPreviewMigrationReq request, BackendService&) {
  return RunFunction<parameters::PreviewMigration>(BackendFunction::PREVIEW_MIGRATION, request);
}

RuleTask PlayerFunction::migration(APIMigrationReq request, BackendService&) {
  return RunFunction<parameters::Migration>(BackendFunction::MIGRATION, request);
}

RuleTask PlayerFunction::support_info(APISupportInfoReq, BackendService&) {
  return RunFunction(BackendFunction::MIGRATION_INFO);
}

RuleTask PlayerFunction::player_remove(APIPlayerRemoveReq, BackendService&) {
  return RunFunction(BackendFunction::PLAYER_REMOVE);
}

// Passes Stream::kOn, so this call asks for a play-stream event; the other calls here keep the
// default, kOff.
RuleTask PlayerFunction::progress_tutorial_step(APIProgressTutorialStepReq request,
                                                BackendService&) {
  return RunFunction<parameters::TutorialStep>(BackendFunction::PROGRESS_TUTORIAL_STEP, request,
                                               Stream::kOn);
}

RuleTask PlayerFunction::update_event_log(APIUpdateEventLogReq request, BackendService&) {
  return RunFunction<parameters::UpdateEventLog>(BackendFunction::UPDATE_EVENT_LOG, request);
}

RuleTask PlayerFunction::update_event_log_list(APIUpdateEventLogListReq request, BackendService&) {
  return RunFunction<parameters::UpdateEventLogList>(BackendFunction::UPDATE_EVENT_LOG_LIST,
                                                     request);
}

RuleTask PlayerFunction::monthly_ticket_reward(APIMonthlyTicketRewardReq, BackendService&) {
  return RunFunction(BackendFunction::MONTHLY_TICKET_REWARD);
}

RuleTask PlayerFunction::support_id(APISupportIdReq, BackendService& service) {
  const auto record = co_await backend::ReadUserData({UserKey::kSupportId});
  if (!record) co_return service.Fail(TemplateText::NOT_FOUND_MASTER_DATA);
  co_return service.Row(rows::SupportId{StoredText(*record, UserKey::kSupportId)});
}

// Nothing is read or awaited. The co_return alone makes this a coroutine, so that the constant
// goes out as a RuleTask like any other answer.
RuleTask PlayerFunction::gcm_project_number(APIGcmProjectNumberReq, BackendService& service) {
  co_return service.Row(rows::PushProject{TemplateText::GCM_PROJECT_NUMBER});
}

RuleTask PlayerFunction::request_faq(APIRequestFaqReq, BackendService&) {
  BackendResult answer = co_await ListTitleData<TitleFaqModel>();
  // The listing is awaited rather than returned directly, because its rows must lose is_read
  // before they go out.
  for (json::Value& row : answer.FunctionResult.field) row.Erase("is_read");
  co_return answer;
}
