// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Process-wide settings that a test changes and must give back, so that the whole test program
// passes in any order: an environment variable, the folder chosen for the player's data, and the
// names that the program handed to the platform.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/program_names.h"

// Sets or unsets one environment variable for the life of the guard.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

  void Set(const std::optional<std::string>& value) const;

 private:
  std::string name_;
  std::optional<std::string> before_;
};

// Chooses the data folder for the life of the guard, and gives back the one chosen before.
class ScopedDataFolder {
 public:
  explicit ScopedDataFolder(const std::filesystem::path& folder);
  ~ScopedDataFolder();
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

 private:
  std::filesystem::path before_;
};

// Hands the platform other names for the life of the guard, and gives back those handed before.
class ScopedProgramNames {
 public:
  explicit ScopedProgramNames(ProgramNames names);
  ~ScopedProgramNames();
  ScopedProgramNames(const ScopedProgramNames&) = delete;
  ScopedProgramNames& operator=(const ScopedProgramNames&) = delete;

 private:
  ProgramNames before_;
};
