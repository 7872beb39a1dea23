// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/json/value.h"
#include "server/functions/registry.h"

namespace server {

// Answers one call of the backend client, in one transaction. Throws CallError.
json::Value AnswerCall(Environment& environment, const Registry& registry, std::string_view name,
                       std::string_view ticket, const json::Value& params);

}  // namespace server
