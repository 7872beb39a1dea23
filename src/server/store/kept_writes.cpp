// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/kept_writes.h"

#include "server/store/database.h"

namespace server {

void KeptWrites::Transact(const std::function<void()>& work, Access access) {
  try {
    database_.Transact(work, access);
  } catch (const Conflict&) {
    writes_.clear();
    throw;
  } catch (...) {
    KeepAfterFailure();
    throw;
  }
  writes_.clear();
}

// What the call itself failed with matters more to its sender than a count that was lost.
void KeptWrites::KeepAfterFailure() {
  std::vector<std::function<void()>> writes = std::move(writes_);
  writes_.clear();
  if (writes.empty()) return;
  try {
    database_.Transact([&] {
      for (const auto& write : writes) write();
    });
  } catch (const std::exception&) {
  }
}

}  // namespace server
