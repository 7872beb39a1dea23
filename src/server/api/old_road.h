// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "server/functions/registry.h"

namespace server {

// Answers a posted form of Base64 names and values with Base64 JSON, in one transaction. The form's
// `token` is the session ticket. Throws CallError.
std::string AnswerOldRoad(Environment& environment, const Registry& registry,
                          const std::string& command, std::string_view formBody);

}  // namespace server
