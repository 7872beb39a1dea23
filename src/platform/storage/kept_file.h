// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/losses.h"

// A file of the player's that must survive damage. Each write replaces it in one step and keeps a
// copy beside it, so that a file found damaged later (empty, cut short, junk, unreadable or gone)
// is restored from that copy when it is read. Bytes that nothing can restore are set aside rather
// than deleted, and their loss is noted for the game to tell, unless the file is only a cache that
// its owner makes again.
class KeptFile {
 public:
  // Whether the bytes are what the owner writes.
  using Check = std::function<bool(std::string_view bytes)>;

  // Without a loss the file is a cache.
  KeptFile(std::filesystem::path path, Check isGood, std::optional<Loss> loss);

  // Nothing when the file was never written, and when neither it nor its copy is good.
  std::optional<std::string> Read() const;
  // Throws std::filesystem::filesystem_error when it cannot be written.
  void Write(std::string_view bytes) const;
  // A failure is noted for the player (write_failures.h).
  void Delete() const;

  const std::filesystem::path& Path() const { return path_; }
  static std::filesystem::path CopyOf(const std::filesystem::path& path);
  static std::filesystem::path SetAsideOf(const std::filesystem::path& path);
  // A folder that stands where a file belongs is set aside as damaged bytes are, since nothing
  // could write the file past it; true when there was one.
  static bool ClearWay(const std::filesystem::path& path);
  // The same for a file that stands where the file's folder belongs.
  static bool ClearFolder(const std::filesystem::path& path);

 private:
  // After something stood in the way, the file was there even when no bytes are left of it.
  std::optional<std::string> Restore(bool wasBlocked) const;
  void KeepCopy(std::string_view bytes) const;
  void SetAside() const;

  std::filesystem::path path_;
  Check isGood_;
  std::optional<Loss> loss_;
};
