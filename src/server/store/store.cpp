// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/store.h"

#include "server/store/sqlite_engine.h"

namespace server {

// Lends out database connections, taking an idle one before opening another, up to
// kMostConnections. Each one taken must come back through Give, since open_ counts lent and idle
// ones alike.
Store::Store(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

Store::Store(const std::filesystem::path& file, Durability durability, DamagedDatabase damaged)
    : Store(std::make_unique<SqliteEngine>(file, durability, damaged)) {}

// The connections close before the engine ends its database.
Store::~Store() {
  idle_.clear();
}

std::unique_ptr<Connection> Store::Take() {
  std::unique_lock lock(mutex_);
  given_.wait(lock, [this] { return !idle_.empty() || open_ < kMostConnections; });
  if (!idle_.empty()) {
    std::unique_ptr<Connection> connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
  }
  // Counted before unlocking, so that others keep to the limit while a slow Connect runs outside
  // the mutex.
  ++open_;
  lock.unlock();
  try {
    return engine_->Connect();
  } catch (...) {
    // A failed opening frees its place for one waiting thread.
    const std::lock_guard relock(mutex_);
    --open_;
    given_.notify_one();
    throw;
  }
}

void Store::Give(std::unique_ptr<Connection> connection) {
  const std::lock_guard lock(mutex_);
  idle_.push_back(std::move(connection));
  given_.notify_one();
}

}  // namespace server
