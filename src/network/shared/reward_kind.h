// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether a reward's kind, as an answer or a table names it ("coin" or "COIN"), is `kind`: one of
// the upper-case kinds of TemplateText. Every reader of a kind asks this, so that none takes a kind
// in lower case for no reward at all.
bool IsRewardKind(std::string_view type, std::string_view kind);
