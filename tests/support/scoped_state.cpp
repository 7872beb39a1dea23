// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scoped_state.h"

#include <cstdlib>

#include "platform/storage/folders.h"

// Each guard saves a process-wide setting when it is made, applies the new one and puts the saved
// one back when it is destroyed. Nested guards on one setting must therefore end in reverse order.
ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // Copied, because a later setenv may invalidate the pointer. An unset variable leaves before_
  // empty, which unsets it again.
  if (const char* before = std::getenv(name_.c_str())) before_ = before;
  Set(value);
}

ScopedVariable::~ScopedVariable() {
  Set(before_);
}

void ScopedVariable::Set(const std::optional<std::string>& value) const {
  value ? setenv(name_.c_str(), value->c_str(), 1) : unsetenv(name_.c_str());
}

ScopedDataFolder::ScopedDataFolder(const std::filesystem::path& folder)
    : before_(DataFolderIsChosen() ? DataFolder() : std::filesystem::path()) {
  SetDataFolder(folder);
}

ScopedDataFolder::~ScopedDataFolder() {
  SetDataFolder(before_);
}

ScopedProgramNames::ScopedProgramNames(ProgramNames names) : before_(ProgramNames::Get()) {
  ProgramNames::Set(std::move(names));
}

ScopedProgramNames::~ScopedProgramNames() {
  ProgramNames::Set(before_);
}
