// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Reads whole files and replaces them by way of a draft. ReplaceFile has WriteThrough bring the
// bytes to disk under the draft's name and then renames the draft over the file; ReplaceCachedFile
// first clears the way and then does the same. When writing or renaming fails, the draft is
// removed and the cause thrown.
bool WriteThrough(const fs::path& path, std::string_view bytes) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                             std::fclose);
  if (!file) return false;
  // fwrite returns 0 for a size of 0, which would make an empty file look like a failure.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  return std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Beside the file, so that the rename stays within one folder. Process 42 writes save.dat as
  // save.dat.42.new.
  const fs::path draft = fmt::format("{}.{}.new", path.string(), getpid());
  if (!WriteThrough(draft, bytes)) {
    // Read before the draft is removed, since that may change errno.
    const std::error_code cause(errno, std::generic_category());
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw fs::filesystem_error("cannot write", path, cause);
  }
  std::error_code failure;
  fs::rename(draft, path, failure);
  if (!failure) return;
  // A draft left behind would sit beside the file for ever, one for each failed write.
  std::error_code ignored;
  fs::remove(draft, ignored);
  throw fs::filesystem_error("cannot replace", draft, path, failure);
}

void ReplaceCachedFile(const fs::path& cache, const fs::path& path, std::string_view bytes) {
  fs::path place = cache;
  // For cache/a/b this checks cache/a and then cache/a/b, so a file in a folder's place is gone
  // before ReplaceFile creates folders. The path must begin with the cache's own spelling, as only
  // the names are compared.
  for (const fs::path& part : path.lexically_relative(cache)) {
    place /= part;
    std::error_code ignored;
    const fs::file_status entry = fs::symlink_status(place, ignored);
    // A link to a folder is that folder; a link in the file's place is replaced with the file.
    const bool inTheWay = place == path
                              ? fs::is_directory(entry)
                              : fs::exists(entry) && !fs::is_directory(fs::status(place, ignored));
    if (inTheWay) fs::remove_all(place, ignored);
  }
  ReplaceFile(path, bytes);
}
