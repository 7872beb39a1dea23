// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string_view>

namespace server {

// What the server tells whoever runs it, line by line, at a level that can be turned down. A line
// never holds a ticket, a password or any other secret. Lines go to standard error unless a sink
// is set; below the level set, they are not even formatted.
enum class LogLevel { kError, kWarning, kInfo, kDebug };

// "error", "warning", "info" or "debug".
std::optional<LogLevel> LogLevelNamed(std::string_view name);
std::string_view NameOf(LogLevel level);

// Warnings and errors by default.
void SetLogLevel(LogLevel level);
bool Logs(LogLevel level);
using LogSink = std::function<void(LogLevel level, std::string_view line)>;
// An empty sink goes back to standard error.
void SetLogSink(LogSink sink);

void LogLine(LogLevel level, std::string_view line);

template <class... Args>
void Log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  if (Logs(level)) LogLine(level, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace server
