// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/cached_download.h"

#include "platform/storage/write_failures.h"

#include "platform/engine/archive.h"
#include "platform/engine/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace {

namespace fs = std::filesystem;

// Serves a versioned archive from the cache folder or, failing that, from the server. The
// constructor tries the cache and starts a request only on a miss; from then on the caller's
// polling of IsDone drives the rest, which checks the answer, stores it and exposes its bytes or
// an error. The size limit is kept per run, and while none is set nothing is trimmed.
struct ArchiveCacheLimit {
  std::optional<std::int64_t> bytes;
};

fs::path ArchiveFolder() {
  return CacheFolder() / "archives";
}

// Escaping makes any key one harmless folder name.
fs::path EntryPath(const std::string& key, int version) {
  // The underscore matters for a key of dots, which Escape leaves as they are: ".." becomes the
  // plain name "_..". Version 3 of "a/b" is _a%2Fb/3.zip.
  return ArchiveFolder() / ("_" + wire::Escape(key)) / fmt::format("{}.zip", version);
}

void TrimTo(std::int64_t limit, const fs::path& spared) {
  std::multimap<fs::file_time_type, fs::path> byAge;
  std::int64_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ArchiveFolder())) {
    if (!entry.is_regular_file()) continue;
    total += entry.file_size();
    // The spared file counts towards the total but is not dropped. With a limit of 100, an old 60,
    // a newer 30 and a fresh 50 make 140; dropping the 60 leaves 80 and ends the loop.
    if (entry.path() != spared) byAge.emplace(entry.last_write_time(), entry.path());
  }
  for (auto oldest = byAge.begin(); total > limit && oldest != byAge.end(); ++oldest) {
    total -= file_size(oldest->second);
    remove(oldest->second);
  }
}

}  // namespace

std::optional<std::string> ArchiveCache::Read(const std::string& key, int version) {
  std::optional<std::string> bytes = ReadFile(EntryPath(key, version));
  return bytes && Archive::IsSound(*bytes) ? bytes : std::nullopt;
}

void ArchiveCache::Write(const std::string& key, int version, const std::string& bytes) {
  const fs::path path = EntryPath(key, version);
  std::error_code ignored;
  remove_all(path.parent_path(), ignored);
  ReplaceCachedFile(CacheFolder(), path, bytes);
  if (const auto limit = PerRun<ArchiveCacheLimit>().bytes) TrimTo(*limit, path);
}

void ArchiveCache::SetMaximumBytes(std::int64_t bytes) {
  PerRun<ArchiveCacheLimit>().bytes = bytes;
}

CachedDownload::CachedDownload(const std::string& url, std::string cacheKey, int version)
    : cacheKey_(std::move(cacheKey)), version_(version) {
  if (auto cached = ArchiveCache::Read(cacheKey_, version_)) {
    bytes_ = std::move(*cached);
  } else {
    request_ = WebRequest::Get(url);
  }
}

CachedDownload::~CachedDownload() {
  if (request_ && !request_->IsDone()) request_->Abort();
}

bool CachedDownload::IsDone() {
  if (!request_) return true;
  if (!request_->IsDone()) return false;
  error_ = request_->Error();
  if (error_.empty()) Keep(request_->Body());
  // An empty request_ marks completion, so the answer is checked and stored once, however often
  // this is polled.
  request_.reset();
  return true;
}

void CachedDownload::Keep(const std::string& bytes) {
  if (!Archive::IsSound(bytes)) {
    error_ = "the archive is damaged";
    return;
  }
  try {
    ArchiveCache::Write(cacheKey_, version_, bytes);
    // Comes after the write, so that a failed write leaves an error and no bytes.
    bytes_ = bytes;
  } catch (const fs::filesystem_error& failure) {
    error_ = failure.what();
    if (FailureOf(failure.code()) == WriteFailure::kDiskFull)
      NoteRequestFailedForRoom(FullDisk::kThisDevice);
  }
}
