// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/try_limit.h"

#include "server/store/database.h"
#include "server/store/kept_writes.h"
#include "server/store/limit_tables.h"

namespace server {
namespace {

// Keeps one row per kind and id with its failures, the time of the first and the end of any lock,
// all in the units of LimitTime. CountFailure reads the row, works out the next state and writes
// it back, while IsLocked only compares times. Forget deletes the row, and so lifts a lock as well
// as the count.
constexpr std::int64_t kLockMilliseconds = TryLimit::kLockMinutes * 60 * 1000;

struct Tries {
  std::int64_t failures = 0;
  std::int64_t firstFailure = 0;
  std::int64_t lockedUntil = 0;
};

Tries Read(Database& database, std::string_view kind, std::string_view id) {
  const auto rows = database.Rows(
      "SELECT failures, first_failure, locked_until FROM try_limits WHERE kind = ? AND id = ?",
      {kind, id});
  // No row reads as all zeros: no failures and no lock.
  if (rows.empty()) return {};
  return {std::stoll(rows[0][0]), std::stoll(rows[0][1]), std::stoll(rows[0][2])};
}

void Write(Database& database, std::string_view kind, std::string_view id, const Tries& tries) {
  database.Run(
      "INSERT INTO try_limits VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (kind, id) DO UPDATE "
      "SET failures = ?3, first_failure = ?4, locked_until = ?5",
      {kind, id, tries.failures, tries.firstFailure, tries.lockedUntil});
}

// True when this failure locks the id.
bool Count(Database& database, std::string_view kind, std::string_view id, std::int64_t now) {
  Tries tries = Read(database, kind, id);
  // With a first failure at minute 0, one at minute 15 still counts with it, and a later one
  // starts a new window.
  if (tries.failures == 0 || now > tries.firstFailure + kLockMilliseconds) {
    tries = {.failures = 0, .firstFailure = now, .lockedUntil = tries.lockedUntil};
  }
  const bool locks = ++tries.failures >= TryLimit::kFailuresAllowed;
  // Failures at minutes 0, 1, 2, 3 and 4 lock until minute 19; the count returns to 0, so the next
  // failure opens a new window.
  if (locks) tries = {.lockedUntil = now + kLockMilliseconds};
  Write(database, kind, id, tries);
  return locks;
}

}  // namespace

bool TryLimit::IsLocked(const std::string& id, DateTime now) const {
  return LimitTime(now) < Read(database_, kind_, id).lockedUntil;
}

bool TryLimit::CountFailure(const std::string& id, DateTime now) const {
  const auto count = [&database = database_, kind = kind_, id, now = LimitTime(now)] {
    return Count(database, kind, id, now);
  };
  const bool locks = count();
  kept_.Keep(count);
  return locks;
}

void TryLimit::Forget(const std::string& id) const {
  database_.Run("DELETE FROM try_limits WHERE kind = ? AND id = ?", {kind_, id});
}

}  // namespace server
