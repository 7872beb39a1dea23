#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/store/database_file.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

class DatabaseCopy;

// What a committed transaction outlives.
enum class Durability {
  kProcessEnd,  // never waits for the disk, so it suits a server inside the game's frame
  kPowerLoss,
};

// The server's one SQLite file. A statement is a literal and its values are always bound.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string_view>;
  using Values = std::initializer_list<Value>;
  using Row = std::vector<std::string>;

  // Creates a missing file, and starts to keep a copy of a sound one beside it. Throws for one that
  // cannot be used; what a damaged one meets is chosen.
  Database(const std::filesystem::path& file, Durability durability,
           DamagedDatabase damaged = DamagedDatabase::kRefuse);
  // Keeps a copy of a sound database, unless KeepCopy was tried.
  ~Database();

  // Checks the database and copies it at once, for a clean end. Throws when either fails; the
  // copy before stays.
  void KeepCopy();
  // Until the copy begun at the start is done.
  void WaitForCopy();

  // Commits what the work did, or takes all of it back when it throws.
  void Transact(const std::function<void()>& work);

  // Gives the number of rows changed.
  int Run(const char* sql, Values values = {});
  std::vector<Row> Rows(const char* sql, Values values = {});
  // The first column of every row.
  std::vector<std::string> Column(const char* sql, Values values = {});
  // The first column of the first row.
  std::optional<std::string> Find(const char* sql, Values values = {});

  // 1 the first time for each name, then 2, and so on.
  std::int64_t NextNumber(std::string_view counter);

 private:
  void Prepare(Durability durability);
  SQLite::Statement& Bound(const char* sql, Values values);

  std::unique_ptr<SQLite::Database> connection_;
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
  std::unique_ptr<DatabaseCopy> copy_;
  bool endCopyTried_ = false;
};

}  // namespace server
