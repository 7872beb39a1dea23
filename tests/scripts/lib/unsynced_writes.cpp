// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded before lantern-lane-server, it keeps beside each file of the database what the writes
// since that file was last synced changed, so that a kill can be played as a power cut. Before each
// write of server.db or its log in POWER_CUT_FOLDER it notes the old bytes and the new in
// FILE.unsynced, and it empties that note once the file is synced; each note ends with "END.", so
// that one that a kill cut short is seen. The writes and syncs take turns, so that a sync covers
// exactly the writes made before it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex mutex;
std::map<int, std::string> tracked;  // a descriptor of a file that is kept, and its path

// The calls that these stand in front of, found once as the library is loaded.
std::map<std::string, void*>& Found() {
  static std::map<std::string, void*> found;
  return found;
}

__attribute__((constructor)) void FindReal() {
  for (const char* name : {"open", "open64", "close", "write", "pwrite", "pwrite64", "pread64",
                           "ftruncate", "truncate", "fsync", "fdatasync"}) {
    Found()[name] = dlsym(RTLD_NEXT, name);
  }
}

template <class Call>
Call Real(const char* name) {
  return reinterpret_cast<Call>(Found().at(name));
}

bool Kept(const char* path) {
  const char* folder = std::getenv("POWER_CUT_FOLDER");
  if (!folder || !path) return false;
  const std::string name(path);
  const std::string prefix = std::string(folder) + "/server.db";
  return name == prefix || name == prefix + "-wal";
}

void Note(const std::string& path, char kind, std::int64_t at, const std::vector<char>& old,
          std::int64_t oldSize, const void* bytes, std::int64_t count) {
  const int note = Real<int (*)(const char*, int, ...)>("open")(
      (path + ".unsynced").c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  std::vector<char> record;
  auto put = [&](const void* data, std::size_t size) {
    record.insert(record.end(), static_cast<const char*>(data),
                  static_cast<const char*>(data) + size);
  };
  const std::int64_t oldCount = static_cast<std::int64_t>(old.size());
  put(&kind, 1);
  put(&at, 8);
  put(&oldSize, 8);
  put(&oldCount, 8);
  put(&count, 8);
  put(old.data(), old.size());
  if (count > 0) put(bytes, count);
  put("END.", 4);
  Real<ssize_t (*)(int, const void*, size_t)>("write")(note, record.data(), record.size());
  Real<int (*)(int)>("close")(note);
}

std::int64_t SizeOf(int handle) {
  struct stat status{};
  fstat(handle, &status);
  return status.st_size;
}

std::vector<char> OldBytes(int handle, std::int64_t at, std::int64_t count) {
  std::vector<char> old(count);
  const ssize_t read =
      Real<ssize_t (*)(int, void*, size_t, off_t)>("pread64")(handle, old.data(), count, at);
  old.resize(read > 0 ? read : 0);
  return old;
}

void Track(int handle, const char* path) {
  if (handle < 0) return;
  const std::lock_guard lock(mutex);
  if (Kept(path)) {
    tracked[handle] = path;
  } else {
    tracked.erase(handle);
  }
}

ssize_t Written(int handle, const void* bytes, size_t count, off_t at, const char* name) {
  const std::lock_guard lock(mutex);
  const auto file = tracked.find(handle);
  if (file != tracked.end()) {
    Note(file->second, 'W', at, OldBytes(handle, at, count), SizeOf(handle), bytes, count);
  }
  return Real<ssize_t (*)(int, const void*, size_t, off_t)>(name)(handle, bytes, count, at);
}

int Synced(int handle, const char* name) {
  const std::lock_guard lock(mutex);
  const int result = Real<int (*)(int)>(name)(handle);
  const auto file = tracked.find(handle);
  if (result == 0 && file != tracked.end()) {
    Real<int (*)(const char*, off_t)>("truncate")((file->second + ".unsynced").c_str(), 0);
  }
  return result;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  const int handle = Real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
  Track(handle, path);
  return handle;
}

// On 64-bit Linux the C library's open64 is open itself, so the same entry point serves both.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int close(int handle) {
  {
    const std::lock_guard lock(mutex);
    tracked.erase(handle);
  }
  return Real<int (*)(int)>("close")(handle);
}

ssize_t pwrite(int handle, const void* bytes, size_t count, off_t at) {
  return Written(handle, bytes, count, at, "pwrite");
}

ssize_t pwrite64(int handle, const void* bytes, size_t count, off_t at) {
  return Written(handle, bytes, count, at, "pwrite64");
}

int ftruncate(int handle, off_t size) {
  {
    const std::lock_guard lock(mutex);
    const auto file = tracked.find(handle);
    if (file != tracked.end()) {
      const std::int64_t oldSize = SizeOf(handle);
      Note(file->second, 'T', size, OldBytes(handle, size, oldSize > size ? oldSize - size : 0),
           oldSize, nullptr, 0);
    }
  }
  return Real<int (*)(int, off_t)>("ftruncate")(handle, size);
}

int ftruncate64(int handle, off_t size) {
  return ftruncate(handle, size);
}

int fsync(int handle) {
  return Synced(handle, "fsync");
}

int fdatasync(int handle) {
  return Synced(handle, "fdatasync");
}
}
