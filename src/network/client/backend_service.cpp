// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/backend_service.h"

#include "network/client/sender_hooks.h"
#include "network/records/api_command.h"
#include "network/shared/response_code.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/web/network.h"

namespace {

// Runs a server rule and settles the report that its caller will see. Execute first checks the
// network and the device, then runs the rule and stores its report. A missing report or a code
// other than 0 leads to a probe of the session, which can replace the report, and a maintenance
// check may overwrite the code last.
constexpr char kMaintenanceFunction[] = "server_maintenance";

bool IsReachable() {
  return Network::Get().IsReachable();
}

bool IsRefusedSession(const backend::Error& error) {
  return error.code == backend::kNotAuthenticated || error.code == backend::kNotAuthorized;
}

}  // namespace

Task BackendService::Execute() {
  SetResult(co_await RunThrowingIterator());
  if (!result || code != 0) co_await ProbeSession();
  co_await CheckingStatus();
  // Set last, because the waiting connection goes on to deliver as soon as this is true.
  isDone = true;
}

void BackendService::SetException(std::string message) {
  error = std::move(message);
  isDone = true;
}

TaskOf<std::optional<BackendResult>> BackendService::RunThrowingIterator() {
  if (!IsReachable()) co_return Fail(ResponseCode::NOT_CONNECTION);
  if (!co_await CheckDeviceSession()) co_return Fail(ResponseCode::EXPIRED_TOKEN);
  try {
    // Awaiting inside the try lets the handler catch what the rule throws while it runs, not just
    // when it is called.
    co_return co_await func(*this);
  } catch (const std::exception& fault) {
    CLog::Log(fmt::format("msg {}", fault.what()));
    CLog::Log("stacktrace " + apiCommand_);
    co_return std::nullopt;
  }
}

// False when the account has moved to another device. A failed read counts as passed.
TaskOf<bool> BackendService::CheckDeviceSession() {
  const Define::SceneIndex scene = SenderHooks::Get().currentScene();
  // Up to the entry scene, or without a sign-in, the account is not read at all.
  if (!backend::IsSignedIn() || scene <= Define::SceneIndex::ENTRY_SCENE) co_return true;
  const auto account = co_await backend::ReadAccountInfo();
  co_return !account || account->deviceId == SenderHooks::Get().deviceId();
}

void BackendService::SetResult(std::optional<BackendResult> report) {
  result = std::move(report);
  if (!result) return;
  // Cuts trailing slashes: "news//" becomes "news". For slashes alone the search returns npos,
  // which wraps to 0 when 1 is added and leaves an empty name.
  result->FunctionName = apiCommand_.substr(0, apiCommand_.find_last_not_of('/') + 1);
  code = result->FunctionResult.result;
}

// A failure may only mean that the session has ended.
Task BackendService::ProbeSession() {
  if (!backend::IsSignedIn() || !IsReachable()) co_return;
  const auto time = co_await backend::ReadServerTime();
  // Any other failure of this read leaves the rule's own report in place.
  if (IsRefusedSession(time.Failure())) result = Fail(ResponseCode::NOT_FOUND_TOKEN);
}

Task BackendService::CheckingStatus() {
  if (apiCommand_ == APICommand::GET_NEWS || apiCommand_ == APICommand::REQUEST_FAQ) co_return;
  // The order matters: takeMaintenanceCheck is not called while the network is unreachable.
  if (!IsReachable() || !SenderHooks::Get().takeMaintenanceCheck()) co_return;
  co_await CheckServerMaintenance();
}

// When the check itself fails, the rule's report stands.
Task BackendService::CheckServerMaintenance() {
  const auto answer = co_await backend::ExecuteFunction(kMaintenanceFunction);
  if (!answer) co_return CLog::Log(answer.Failure().message);
  const auto status = json::TryRead<BackendResult::ResultField>(answer->json);
  // Only the code inside the report changes and its rows stay. A missing report stays missing,
  // even during maintenance.
  if (result && status && status->result == ResponseCode::MAINTENANCE) {
    result->FunctionResult.result = ResponseCode::MAINTENANCE;
  }
}
