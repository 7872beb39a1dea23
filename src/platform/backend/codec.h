// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/backend/result.h"
#include "platform/json/json.h"
#include "platform/web/transport.h"

namespace backend {

// The request that carries a call.
template <class CallRecord>
wire::Request Encode(const CallRecord& call, const std::string& ticket,
                     std::string_view path = wire::kCallPath) {
  return {.method = wire::Method::kPost,
          .target = std::string(path) + std::string(CallRecord::kName),
          .headers = {{"content-type", "application/json"}, {std::string(kTicketHeader), ticket}},
          .body = json::Write(call)};
}

// Why a transfer brought no answer; empty when it did.
std::optional<Error> FailureOf(const Transfer& transfer);

template <class Answer>
Result<Answer> Decode(const Transfer& transfer) {
  if (std::optional<Error> failure = FailureOf(transfer)) return std::move(*failure);
  std::optional<Answer> answer = json::TryRead<Answer>(transfer.response.body);
  if (!answer) return Error{kInternalError, transfer.request.target + ": unreadable answer"};
  return std::move(*answer);
}

// Makes a call with any player's ticket and blocks for its answer. For tools and tests.
template <class CallRecord>
Result<typename CallRecord::Answer> CallAndWait(Transport& transport, const std::string& ticket,
                                                const CallRecord& call) {
  return Decode<typename CallRecord::Answer>(*transport.Exchange(Encode(call, ticket)));
}

}  // namespace backend
