// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/sqlite_engine.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace server {

SqliteEngine::SqliteEngine(const std::filesystem::path& file, Durability durability,
                           DamagedDatabase damaged)
    : file_(file), durability_(durability) {
  try {
    std::filesystem::create_directories(file.parent_path());
    MakeReady(file, damaged);
    SqliteConnection first(file, durability);
    KeepCopy(first.Handle(), file);
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("cannot open the database {}: {}", file.string(), error.what()));
  }
}

// A copy from the end of a run loses nothing, should the file be damaged before the next.
SqliteEngine::~SqliteEngine() {
  try {
    SqliteConnection last(file_, durability_);
    if (last.Handle().execAndGet("PRAGMA quick_check").getString() == "ok") {
      KeepCopy(last.Handle(), file_);
    }
  } catch (const std::exception&) {
    // The copy from the start stays.
  }
}

std::unique_ptr<Connection> SqliteEngine::Connect() {
  return std::make_unique<SqliteConnection>(file_, durability_);
}

}  // namespace server
