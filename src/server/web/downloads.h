// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/wire/http.h"

namespace server {

// Serves an archive or a picture of the baked content for an unescaped path. Anything else,
// and anything that would lie outside the archives and web folders, is not found.
wire::Response ServeDownload(const std::filesystem::path& contentFolder, std::string_view path);

}  // namespace server
