// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/disk_fault.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <string>

namespace {

// The replacements are plain functions with no object to ask, so their state is shared by the
// whole process. Only one DiskFault may live at a time.
std::string pattern;
DiskFault::Kind kind = DiskFault::kFull;
std::map<std::string, sqlite3_syscall_ptr> real;

// The error that a call on the file meets, or 0 for none.
int FaultOf(int handle, bool isWrite) {
  // A full disk can still be read, so only kBroken goes on to look at reads.
  if (!isWrite && kind == DiskFault::kFull) return 0;
  std::array<char, 4096> path{};
  // SQLite passes only a handle, so the path comes from Linux's /proc link for it. readlink adds
  // no terminating zero, hence the string built from the size. A handle whose link cannot be read
  // meets no fault.
  const std::string link = "/proc/self/fd/" + std::to_string(handle);
  const ssize_t size = readlink(link.c_str(), path.data(), path.size() - 1);
  if (size <= 0 || std::string(path.data(), size).find(pattern) == std::string::npos) return 0;
  return kind == DiskFault::kFull ? ENOSPC : EIO;
}

template <class Call>
Call Real(const char* name) {
  return reinterpret_cast<Call>(real.at(name));
}

ssize_t Write(int handle, const void* bytes, size_t size) {
  // Sets errno and returns -1, as the system call itself does, so SQLite takes its usual path for
  // errors.
  if (const int fault = FaultOf(handle, true)) return errno = fault, -1;
  return Real<decltype(&Write)>("write")(handle, bytes, size);
}

ssize_t Pwrite(int handle, const void* bytes, size_t size, off_t at) {
  if (const int fault = FaultOf(handle, true)) return errno = fault, -1;
  return Real<decltype(&Pwrite)>("pwrite")(handle, bytes, size, at);
}

ssize_t Pwrite64(int handle, const void* bytes, size_t size, off64_t at) {
  if (const int fault = FaultOf(handle, true)) return errno = fault, -1;
  return Real<decltype(&Pwrite64)>("pwrite64")(handle, bytes, size, at);
}

ssize_t Read(int handle, void* bytes, size_t size) {
  if (const int fault = FaultOf(handle, false)) return errno = fault, -1;
  return Real<decltype(&Read)>("read")(handle, bytes, size);
}

ssize_t Pread(int handle, void* bytes, size_t size, off_t at) {
  if (const int fault = FaultOf(handle, false)) return errno = fault, -1;
  return Real<decltype(&Pread)>("pread")(handle, bytes, size, at);
}

ssize_t Pread64(int handle, void* bytes, size_t size, off64_t at) {
  if (const int fault = FaultOf(handle, false)) return errno = fault, -1;
  return Real<decltype(&Pread64)>("pread64")(handle, bytes, size, at);
}

template <class Call>
void Swap(const char* name, Call replacement) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  // SQLite has no such call when it was built without it, and the name is then left alone.
  // Otherwise its own function is stored before the swap, because the replacement looks it up for
  // each file that does not match.
  const sqlite3_syscall_ptr own = vfs->xGetSystemCall(vfs, name);
  if (!own) return;
  real[name] = own;
  vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

}  // namespace

DiskFault::DiskFault(std::string chosen, Kind chosenKind) {
  pattern = std::move(chosen);
  kind = chosenKind;
  Swap("write", Write);
  Swap("pwrite", Pwrite);
  Swap("pwrite64", Pwrite64);
  Swap("read", Read);
  Swap("pread", Pread);
  Swap("pread64", Pread64);
}

// Every system call back to its own.
DiskFault::~DiskFault() {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  // A null name sets every system call of this VFS back to its default. The map is emptied only
  // afterwards, as the replacements read from it until then.
  vfs->xSetSystemCall(vfs, nullptr, nullptr);
  real.clear();
}
