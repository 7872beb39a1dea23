// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/held_writes.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/storage/kept_file.h"
#include "platform/storage/write_failures.h"

namespace held_writes {
namespace {

struct Hold {
  KeptFile file;
  std::string bytes;
};

// A write holds `writing` from its first byte to its entry's update, so that a retry of old bytes
// cannot land after a newer write. Reads take only `listing`, since a write may read the file.
struct Holds {
  std::mutex writing;
  std::mutex listing;
  std::map<std::filesystem::path, Hold> held;
};

Holds& TheHolds() {
  static Holds holds;
  return holds;
}

std::optional<Hold> HoldOf(const std::filesystem::path& path) {
  Holds& holds = TheHolds();
  const std::scoped_lock lock(holds.listing);
  const auto found = holds.held.find(path);
  return found == holds.held.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::filesystem::path> HeldPaths() {
  Holds& holds = TheHolds();
  const std::scoped_lock lock(holds.listing);
  std::vector<std::filesystem::path> paths;
  for (const auto& [path, hold] : holds.held) paths.push_back(path);
  return paths;
}

}  // namespace

// What was held for the file is taken by the newer bytes either way. Only a write that leaves
// nothing unsaved lets the next refusal be told again: a save that lands beside a folder that
// takes none would tell the player the same again and again.
void WriteOrHold(const KeptFile& file, std::string_view bytes) {
  Holds& holds = TheHolds();
  const std::scoped_lock writing(holds.writing);
  try {
    file.Write(bytes);
    const std::scoped_lock listing(holds.listing);
    if (holds.held.erase(file.Path()) > 0 && holds.held.empty()) NoteWriteSuccess();
  } catch (const std::filesystem::filesystem_error& failure) {
    const std::scoped_lock listing(holds.listing);
    holds.held.insert_or_assign(file.Path(), Hold{file, std::string(bytes)});
    NoteWriteFailure(failure.code());
  }
}

std::optional<std::string> Held(const std::filesystem::path& path) {
  const std::optional<Hold> hold = HoldOf(path);
  return hold ? std::optional(hold->bytes) : std::nullopt;
}

// A delete in a folder that takes no writes fails too, and the player has heard of that.
void Drop(const std::filesystem::path& path) {
  Holds& holds = TheHolds();
  const std::scoped_lock lock(holds.writing, holds.listing);
  holds.held.erase(path);
}

void DropAll() {
  Holds& holds = TheHolds();
  const std::scoped_lock lock(holds.writing, holds.listing);
  holds.held.clear();
  NoteWriteSuccess();
}

// A refusal again is not told again: the player has heard of it.
bool Retry() {
  Holds& holds = TheHolds();
  const std::scoped_lock writing(holds.writing);
  bool wrote = false;
  for (const std::filesystem::path& path : HeldPaths()) {
    const std::optional<Hold> hold = HoldOf(path);
    try {
      if (hold) hold->file.Write(hold->bytes);
    } catch (const std::filesystem::filesystem_error&) {
      continue;
    }
    const std::scoped_lock listing(holds.listing);
    wrote = holds.held.erase(path) > 0 || wrote;
  }
  const std::scoped_lock listing(holds.listing);
  if (wrote && holds.held.empty()) NoteWriteSuccess();
  return holds.held.empty();
}

bool Any() {
  Holds& holds = TheHolds();
  const std::scoped_lock lock(holds.listing);
  return !holds.held.empty();
}

}  // namespace held_writes
