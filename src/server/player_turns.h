// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace server {

// Makes one player's calls apply in the order in which they arrived, while the calls of others go
// on beside them. A call takes a turn under its player's key and holds it for as long as it runs;
// the calls that wait behind it are served first come, first served.
class PlayerTurns {
 public:
  // Held for a call. An empty key orders nothing.
  class Turn {
   public:
    Turn(Turn&& other) noexcept;
    Turn& operator=(Turn&&) = delete;
    ~Turn();

   private:
    friend class PlayerTurns;
    Turn(PlayerTurns* turns, std::string key) : turns_(turns), key_(std::move(key)) {}

    PlayerTurns* turns_;
    std::string key_;
  };

  // Waits until the calls that took a turn under the key before this one have ended.
  Turn Take(std::string key);

 private:
  // The calls of one key: the number that the next call draws, and the one whose turn it is.
  struct Line {
    std::uint64_t drawn = 0;
    std::uint64_t serving = 0;
  };

  void End(const std::string& key);

  std::mutex mutex_;
  std::condition_variable moved_;
  std::map<std::string, Line> lines_;
};

}  // namespace server
