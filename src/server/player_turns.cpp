// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/player_turns.h"

#include <utility>

namespace server {

PlayerTurns::Turn::Turn(Turn&& other) noexcept
    : turns_(std::exchange(other.turns_, nullptr)), key_(std::move(other.key_)) {}

PlayerTurns::Turn::~Turn() {
  if (turns_) turns_->End(key_);
}

PlayerTurns::Turn PlayerTurns::Take(std::string key) {
  if (key.empty()) return Turn(nullptr, std::move(key));
  std::unique_lock lock(mutex_);
  Line& line = lines_[key];
  const std::uint64_t number = line.drawn++;
  moved_.wait(lock, [&] { return line.serving == number; });
  return Turn(this, std::move(key));
}

// A line that nobody waits in is forgotten, so that the map holds only the players of the moment.
void PlayerTurns::End(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto line = lines_.find(key);
  if (++line->second.serving == line->second.drawn) {
    lines_.erase(line);
    return;
  }
  moved_.notify_all();
}

}  // namespace server
