// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/program_names.h"

#include <optional>
#include <stdexcept>

namespace {

// Process-wide, as the folders are: they are chosen before any engine starts, and the server,
// which runs no engine, asks for them from many threads.
std::optional<ProgramNames> handedOver;

}  // namespace

void ProgramNames::Set(ProgramNames names) {
  if (names.name.empty() || names.ownOrigin.empty()) {
    throw std::invalid_argument("a program needs a name and an origin of its own");
  }
  handedOver = std::move(names);
}

const ProgramNames& ProgramNames::Get() {
  if (!handedOver) throw std::logic_error("the program has not told the platform its names");
  return *handedOver;
}
