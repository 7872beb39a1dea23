// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/failing_syncs.h"

#include <sqlite3.h>

#include <atomic>

namespace {

std::string pattern;
std::atomic<bool> failing = false;
sqlite3_vfs* own = nullptr;
sqlite3_vfs wrapper;
// The methods of the files that it reaches: their own, but for the sync.
const sqlite3_io_methods* ownMethods = nullptr;
sqlite3_io_methods methods;

int Sync(sqlite3_file* file, int flags) {
  if (failing) return SQLITE_IOERR_FSYNC;
  return ownMethods->xSync(file, flags);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int opened = own->xOpen(own, name, file, flags, outFlags);
  if (opened != SQLITE_OK || name == nullptr || file->pMethods == nullptr) return opened;
  if (std::string(name).find(pattern) == std::string::npos) return opened;
  if (ownMethods == nullptr) {
    ownMethods = file->pMethods;
    methods = *ownMethods;
    methods.xSync = Sync;
  }
  if (file->pMethods == ownMethods) file->pMethods = &methods;
  return opened;
}

}  // namespace

// The default files' system, under a name of its own, in its place.
FailingSyncs::FailingSyncs(std::string chosen) {
  pattern = std::move(chosen);
  own = sqlite3_vfs_find(nullptr);
  wrapper = *own;
  wrapper.zName = "failing-syncs";
  wrapper.pNext = nullptr;
  wrapper.xOpen = Open;
  sqlite3_vfs_register(&wrapper, 1);
}

FailingSyncs::~FailingSyncs() {
  failing = false;
  sqlite3_vfs_unregister(&wrapper);
}

void FailingSyncs::Fail(bool fail) {
  failing = fail;
}
