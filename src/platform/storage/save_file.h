// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/ordered_map.h"

// A named file of string values under string keys, in the data folder. A damaged file is restored
// from its last good copy, and counts as absent when it cannot be. Every call sees the updates
// asked for before it, even those still being made. An update that the disk refuses is noted for
// the player (write_failures.h), and the game goes on without it.
class SaveFile {
 public:
  using Entries = OrderedMap<std::string, std::string>;

  // Settings live in the settings folder; what a run leaves for the next, in the state folder.
  enum class Kind { kSettings, kState };

  // Any name is safe: it cannot reach outside the folder.
  explicit SaveFile(std::string_view name, Kind kind = Kind::kSettings);
  // The folder that holds the files of that kind.
  static std::filesystem::path FolderOf(Kind kind);
  static std::string FileName(std::string_view name);

  bool Exists() const { return Read().has_value(); }
  std::optional<Entries> Read() const;
  // Sets these keys in one atomic step. The file's other keys stay.
  void Update(const Entries& entries) const;
  // The same update, made by the thread that writes in the background, for saves that come while
  // the game plays.
  void UpdateSoon(Entries entries) const;
  void Delete() const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
