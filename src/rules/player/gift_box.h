// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the rules that fill and empty the gift box share.

#include "network/models/gift_models.h"
#include "rules/rule_frame.h"

namespace rule {

// Follows the last gift, even where a lower id is free.
template <class Box>
int NextGiftId(const Box& box) {
  return box.field.empty() ? 0 : box.field.back().id + 1;
}

template <class BoxedGift>
void LogPresent(const char* action, const BoxedGift& gift, const std::string& createdAt) {
  LogEvent("present_log", json::Object{{"action", action},
                                       {"type", gift.type},
                                       {"mixed_id", gift.type_id},
                                       {"count", gift.count},
                                       {"created_at", createdAt}});
}

}  // namespace rule
