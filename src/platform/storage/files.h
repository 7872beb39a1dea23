// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, creating its folder: after a crash it holds either the old bytes
// or the new ones. Throws std::filesystem::filesystem_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// The same for a file of a cache below its folder, which is made again from elsewhere: whatever
// stands in the way is removed first, a folder in the file's place or a file where one of its
// folders belongs. Throws std::filesystem::filesystem_error.
void ReplaceCachedFile(const std::filesystem::path& cache, const std::filesystem::path& path,
                       std::string_view bytes);
