#pragma once

#include <string_view>

// Every log line of the game goes through here. This build discards them all.
struct CLog {
  enum LEVEL { ERROR, WARNING, NORMAL, TEST };

  static void Log(std::string_view str, LEVEL level = NORMAL) {}
};
