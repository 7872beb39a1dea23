/*
 * Makes SQLite's writes fail with ENOSPC for files whose path contains a chosen text. The
 * constructor stores that text and swaps three write calls in SQLite's default VFS for the
 * functions here. Each of them finds the file's path from its handle, then either fails or passes
 * the call on to the stored original. The text and the originals are shared by the whole process,
 * so only one FullDisk may live at a time. The destructor resets the VFS.
 */
#include "support/full_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace {

std::string pattern;
sqlite3_syscall_ptr realWrite = nullptr;
sqlite3_syscall_ptr realPwrite = nullptr;
sqlite3_syscall_ptr realPwrite64 = nullptr;

// A handle whose /proc link cannot be read counts as not full, so its write goes through.
bool IsFull(int handle) {
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(handle);
  const ssize_t size = readlink(link.c_str(), path.data(), path.size() - 1);
  return size > 0 && std::string(path.data(), size).find(pattern) != std::string::npos;
}

ssize_t Write(int handle, const void* bytes, size_t size) {
  if (IsFull(handle)) return errno = ENOSPC, -1;
  return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(realWrite)(handle, bytes, size);
}

ssize_t Pwrite(int handle, const void* bytes, size_t size, off_t at) {
  if (IsFull(handle)) return errno = ENOSPC, -1;
  return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(realPwrite)(handle, bytes,
                                                                                    size, at);
}

ssize_t Pwrite64(int handle, const void* bytes, size_t size, off64_t at) {
  if (IsFull(handle)) return errno = ENOSPC, -1;
  return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off64_t)>(realPwrite64)(
      handle, bytes, size, at);
}

void Swap(const char* name, sqlite3_syscall_ptr& real, sqlite3_syscall_ptr replacement) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  // A call that this build of SQLite lacks is skipped, and its stored pointer stays null, as its
  // replacement is never installed.
  if (!vfs->xGetSystemCall(vfs, name)) return;
  real = vfs->xGetSystemCall(vfs, name);
  vfs->xSetSystemCall(vfs, name, replacement);
}

}  // namespace

FullDisk::FullDisk(std::string chosen) {
  pattern = std::move(chosen);
  Swap("write", realWrite, reinterpret_cast<sqlite3_syscall_ptr>(Write));
  Swap("pwrite", realPwrite, reinterpret_cast<sqlite3_syscall_ptr>(Pwrite));
  Swap("pwrite64", realPwrite64, reinterpret_cast<sqlite3_syscall_ptr>(Pwrite64));
}

// Every system call back to its own.
FullDisk::~FullDisk() {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  vfs->xSetSystemCall(vfs, nullptr, nullptr);
}
