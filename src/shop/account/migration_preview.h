// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace rows {
struct MigrationPreview;
}

// The question before an account moves to a device of that platform. Paid balances do not cross
// from one platform to another.
std::string MigrationPreviewText(const rows::MigrationPreview& account, std::string_view platform);
