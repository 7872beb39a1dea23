// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/json/value.h"

namespace server {

class Context;

// Answers one of the calls by which a signed-in player reads or changes what is theirs. Throws
// CallError.
json::Value AnswerPlayerCall(Context& context, std::string_view name, const json::Value& params);

}  // namespace server
