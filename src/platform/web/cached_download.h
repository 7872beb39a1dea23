// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/web/web_request.h"

// Downloaded archives, kept in the data folder. An entry is one version of one key.
struct ArchiveCache {
  // A damaged entry counts as absent.
  static std::optional<std::string> Read(const std::string& key, int version);
  // Replaces any other version, and makes room by dropping the oldest entries.
  static void Write(const std::string& key, int version, const std::string& bytes);
  static void SetMaximumBytes(std::int64_t bytes);
};

// Fetches an archive unless the cache has that version.
class CachedDownload {
 public:
  CachedDownload(const std::string& url, std::string cacheKey, int version);
  CachedDownload(const CachedDownload&) = delete;
  ~CachedDownload();

  // Poll this. Once it is true there are either bytes or an error.
  bool IsDone();
  float Progress() const { return request_ ? request_->Progress() : 1; }
  const std::string& Bytes() const { return bytes_; }
  const std::string& Error() const { return error_; }

 private:
  void Keep(const std::string& bytes);

  std::string cacheKey_;
  int version_;
  std::optional<WebRequest> request_;
  std::string bytes_;
  std::string error_;
};
