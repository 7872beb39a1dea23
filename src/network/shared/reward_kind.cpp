// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/reward_kind.h"

#include "platform/text/strings.h"

// Upper-cases only the first argument, so a lower-case `kind` matches nothing.
bool IsRewardKind(std::string_view type, std::string_view kind) {
  return ToUpper(type) == kind;
}
