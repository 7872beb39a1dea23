// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/function_command.h"

#include "platform/engine/clog.h"

namespace rule {

// Runs a function of the backend and turns its reply into a rule's answer. CallFunction gives an
// empty optional alike for a failed call, an empty text and a JSON null, and PassOn makes
// SOURCE_ERROR of it. The answer therefore does not tell these cases apart; only the failed call
// leaves a line in the log.
TaskOf<std::optional<json::Value>> CallFunction(std::string name, json::Value parameter,
                                                Stream stream) {
  const auto call = co_await backend::ExecuteFunction(std::move(name), json::Print(parameter),
                                                      stream == Stream::kOn);
  if (!call) CLog::Log(call.Failure().message);
  if (!call || call->json.empty()) co_return std::nullopt;
  json::Value reply = json::Parse(call->json);
  if (reply.IsNull()) co_return std::nullopt;
  co_return reply;
}

BackendResult PassOn(const std::optional<json::Value>& reply) {
  if (!reply) return BackendService::Fail(TemplateText::SOURCE_ERROR);
  return {.FunctionResult = json::FromValue<BackendResult::ResultField>(*reply)};
}

RuleTask RunFunction(std::string name, json::Value parameter, Stream stream) {
  co_return PassOn(co_await CallFunction(std::move(name), std::move(parameter), stream));
}

}  // namespace rule
