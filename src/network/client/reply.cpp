// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/reply.h"

#include "network/shared/response_code.h"
#include "platform/engine/clog.h"
#include "platform/text/encoding.h"
#include "platform/web/web_request.h"

namespace {

// The body is left out: some answers hold a password.
void LogArrival(std::string_view source, std::string_view error = "") {
  CLog::Log(fmt::format("受信：{}\n {}", source, error));
}

void WriteError(const AKResponse& record) {
  CLog::Warning(fmt::format("Response Error: {} ({})\n {}", record.result, record.result_message,
                            record.req_url));
}

}  // namespace

// No result, or one with an Error, becomes a Reply without text, which Read turns into
// NOT_CONNECTION. The url stays empty, and Complete relies on that.
Reply Reply::From(const std::optional<BackendResult>& result) {
  if (!result) return {};
  LogArrival(result->FunctionName, result->Error.value_or(""));
  if (result->Error) return {};
  const std::string text = json::Write(result->FunctionResult);
  return {text, text};
}

Reply Reply::From(const WebRequest& request) {
  LogArrival(request.Url(), request.Error());
  if (request.Outcome() != WebRequest::Result::kSuccess) return {};
  // A body that cannot be decoded still gives a text, so it does not count as a lost connection.
  // The undecoded body is kept as received.
  return {DecodeBase64(request.Body()).value_or(""), request.Body(), request.Url()};
}

Reply Reply::From(const backend::Result<backend::FunctionResult>& execution) {
  LogArrival(execution ? execution->function_name : "", execution.Failure().message);
  if (!execution) return {};
  return {execution->json, execution->json};
}

// Looks at text first: without it fits is false too, and the result would be NOT_JSON.
void Reply::Complete(AKResponse& record, bool fits) const {
  record.json_string = received;
  record.req_url = url;
  if (!text) {
    record.result = ResponseCode::NOT_CONNECTION;
    record.result_message = "Not Connection";
  } else if (!fits) {
    record.result = ResponseCode::NOT_JSON;
    record.result_message = "Exception JsonMapper";
  } else if (record.result == AKResponse::kNoResult && url.empty()) {
    // An empty url marks the backend road, where an answer without a result code counts as
    // success. An old-road record keeps kNoResult.
    record.result = ResponseCode::SUCCESS;
  }
  if (record.IsError()) WriteError(record);
}
