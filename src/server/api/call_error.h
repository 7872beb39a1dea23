// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

#include "platform/json/json.h"
#include "platform/wire/backend_calls.h"

namespace server {

// Fails a call for a fault of the request. Its transaction is taken back and the sender is told.
class CallError : public std::runtime_error {
 public:
  CallError(backend::ErrorCode code, const std::string& message)
      : std::runtime_error(message), code_(code) {}

  backend::ErrorCode Code() const { return code_; }

 private:
  backend::ErrorCode code_;
};

inline void Require(bool condition, backend::ErrorCode code, const char* message) {
  if (!condition) throw CallError(code, message);
}

// The JSON object that a request carries.
inline json::Value ParseParams(std::string_view text) {
  std::optional<json::Value> params = json::TryRead<json::Value>(text);
  Require(params && params->IsObject(), backend::kInvalidRequest, "a JSON object is expected");
  return std::move(*params);
}

// Refuses a number that the client sent for a whole one but that is not written as one: 0.6, 2.5
// and " 7" are no counts, though the record's reader would take them. It walks what the record
// wrote back beside what was sent.
void RequireWholeNumbers(const json::Value& sent, const json::Value& read);

// Every call, function and form of a client reads its parameters here.
template <class Params>
Params ReadParams(const json::Value& params) {
  try {
    Params read = json::FromValue<Params>(params);
    RequireWholeNumbers(params, json::ToValue(read));
    return read;
  } catch (const json::Error&) {
    throw CallError(backend::kInvalidRequest, "a parameter has the wrong type");
  }
}

}  // namespace server
