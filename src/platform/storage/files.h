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
