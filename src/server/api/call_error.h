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

template <class Params>
Params ReadParams(const json::Value& params) {
  try {
    return json::FromValue<Params>(params);
  } catch (const json::Error&) {
    throw CallError(backend::kInvalidRequest, "a parameter has the wrong type");
  }
}

}  // namespace server
