#pragma once

// Process-wide settings that a test changes and must give back, so that the whole test program
// passes in any order: an environment variable, and the folder chosen for the player's data.

#include <filesystem>
#include <optional>
#include <string>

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
