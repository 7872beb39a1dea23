// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

// The game's log on disk, for whoever helps a player with a bug report: each line with its UTC time
// and level. Once the file passes its size it becomes NAME.1, replacing the one before, so that
// the log never takes more than twice that. A line that cannot be written is dropped, since a full
// disk must not stop the game. The log's lines hold no password, ticket or token.
class LogFile {
 public:
  static constexpr std::uintmax_t kMostBytes = 512 * 1024;
  static constexpr char kFileName[] = "lantern-lane.log";

  explicit LogFile(std::filesystem::path file, std::uintmax_t mostBytes = kMostBytes);
  void Write(std::string_view level, std::string_view line);

  static std::filesystem::path OlderOf(const std::filesystem::path& file);

 private:
  void Open();
  void Rotate();

  std::filesystem::path file_;
  std::uintmax_t mostBytes_;
  std::uintmax_t written_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
};
