// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules that leave all their work to a function of the backend.

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "rules/rule_frame.h"

namespace rule {

// Whether the call asks the backend for a play-stream event.
enum class Stream { kOff, kOn };

// What the function gave back: nothing when the call failed or the function gave no value.
TaskOf<std::optional<json::Value>> CallFunction(std::string name, json::Value parameter,
                                                Stream stream = Stream::kOff);

// The function's code and rows, or SOURCE_ERROR when it gave nothing.
BackendResult PassOn(const std::optional<json::Value>& reply);

RuleTask RunFunction(std::string name, json::Value parameter = json::Object(),
                     Stream stream = Stream::kOff);

// For a function whose parameters are members of the request.
template <class Parameter, class Request>
RuleTask RunFunction(std::string name, const Request& request, Stream stream = Stream::kOff) {
  return RunFunction(std::move(name), json::ToValue(Project<Parameter>(request)), stream);
}

}  // namespace rule
