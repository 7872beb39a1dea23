// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// A fresh folder that is removed with this object.
class TemporaryFolder {
 public:
  // A fresh folder that the caller removes.
  static std::filesystem::path Make(
      const std::filesystem::path& parent = std::filesystem::temp_directory_path());

  TemporaryFolder() : path_(Make()) {}
  explicit TemporaryFolder(const std::filesystem::path& parent) : path_(Make(parent)) {}
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The project's own folder, for fixtures under tests/ and sources under content/.
std::filesystem::path SourceFolder();
