// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "server/functions/registry.h"

namespace server {

// The parameters of a posted form of Base64 names and values. Throws CallError.
json::Value ReadOldRoadForm(std::string_view formBody);

// Answers the form's parameters with Base64 JSON, in one transaction. The form's `token` is the
// session ticket. Throws CallError.
std::string AnswerOldRoad(Environment& environment, const Registry& registry,
                          const std::string& command, const json::Value& params);

}  // namespace server
