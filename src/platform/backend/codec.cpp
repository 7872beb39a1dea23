// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/codec.h"

#include <fmt/format.h>

namespace backend {

// Checks the causes in order of how much they tell: a transport error, then the status, then the
// backend's own error in the body, and last the bare HTTP status.
std::optional<Error> FailureOf(const Transfer& transfer) {
  const auto failure = [&](int code, std::string_view reason) {
    return Error{code, fmt::format("{}: {}", transfer.request.target, reason)};
  };
  if (!transfer.error.empty()) return failure(kNoConnection, transfer.error);
  const wire::Response& response = transfer.response;
  if (response.status == wire::kOk) return std::nullopt;

  // Code 0 marks no error, so a body that carries it explains nothing and falls through to the
  // HTTP status, as an unreadable body does.
  const std::optional<Error> told = json::TryRead<Error>(response.body);
  if (told && told->code != 0) return failure(told->code, told->message);
  return failure(kUnavailable, fmt::format("HTTP status {}", response.status));
}

}  // namespace backend
