// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

// The game's log. It discards everything unless a test or the driver listens. No line holds a
// password, a ticket or a token.
class CLog {
 public:
  enum LEVEL { ERROR, WARNING, NORMAL, TEST };
  using Listener = std::function<void(std::string_view line, LEVEL level)>;

  static void Log(std::string_view line, LEVEL level = LEVEL::NORMAL);
  static void Error(std::string_view line) { Log(line, LEVEL::ERROR); }
  static void Warning(std::string_view line) { Log(line, LEVEL::WARNING); }

  // For this run of the engine.
  static void Listen(Listener listener);
};
