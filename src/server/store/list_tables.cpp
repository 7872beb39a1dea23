// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/list_tables.h"

#include "platform/json/json.h"
#include "server/store/connection.h"
#include "server/store/database.h"

namespace server {
namespace {

// Counters of the same names as the tables, which the fill starts after the numbers it gave.
constexpr char kPlayerCounter[] = "profiles";
constexpr char kBestRunCounter[] = "endless_best";
constexpr char kSocialLinkCounter[] = "social_links";

// Raid records keep their place in shared_records; the table says who is in which.
constexpr char kRaidRecords[] = "raids";
// Moved from shared_records into their tables.
constexpr char kOldBestRuns[] = "endless_scores";
// The same text as the table and its counter, but here it names a collection within
// shared_records.
constexpr char kOldSocialLinks[] = "social_links";

// The times of raids as text that sorts as the times do.
std::string TimeText(DateTime time) {
  return time.ToString();
}

// What the fill reads of the records that an older file kept as JSON.
struct OldBestRun {
  std::string player_id;
  int score = 0;
};
BOOST_DESCRIBE_STRUCT(OldBestRun, (), (player_id, score))

struct OldRaider {
  std::string player_id;
};
BOOST_DESCRIBE_STRUCT(OldRaider, (), (player_id))

struct OldRaid {
  std::string uuid;
  std::string finder_id;
  DateTime ends_at;
  std::vector<OldRaider> raiders;
};
BOOST_DESCRIBE_STRUCT(OldRaid, (), (uuid, finder_id, ends_at, raiders))

struct OldSocialLink {
  std::string player_id;
  std::string social_id;
};
BOOST_DESCRIBE_STRUCT(OldSocialLink, (), (player_id, social_id))

// Each record of a collection with its place, skipping one that cannot be read: it could only have
// been changed from outside, and no list could show it.
template <class Record, class Use>
void EachOld(Connection& connection, const char* collection, Use use) {
  // The rows are fetched in full, in number order, before the loop runs the inserts of use on the
  // same connection.
  const auto rows = connection.Rows(
      "SELECT number, value FROM shared_records WHERE collection = ? ORDER BY number",
      {collection});
  for (const SqlRow& row : rows) {
    const std::optional<Record> record = json::TryRead<Record>(row.at(1));
    if (record) use(std::stoll(row.at(0)), *record);
  }
}

// Moves each old best run into endless_best under the number it already had, so runs of equal
// score keep their order. The insert has no conflict clause and player is the primary key, so it
// counts on one record per player.
void FillBestRuns(Connection& connection) {
  EachOld<OldBestRun>(connection, kOldBestRuns, [&](std::int64_t number, const OldBestRun& best) {
    connection.Run("INSERT INTO endless_best (player, score, number) VALUES (?, ?, ?)",
                   {best.player_id, std::int64_t{best.score}, number});
  });
  // An aggregate without GROUP BY gives one row even for an empty table, so the counter is always
  // made: 7 after runs numbered 3 and 7, and 0 through coalesce when there were none.
  connection.Run(
      "INSERT INTO counters (name, value) SELECT 'endless_best', coalesce(max(number), 0) "
      "FROM endless_best",
      {});
}

// Derives only the membership rows, since the raid records stay where they are. Each row takes the
// record's number as found, so this table needs no counter of its own.
void FillRaids(Connection& connection) {
  EachOld<OldRaid>(connection, kRaidRecords, [&](std::int64_t number, const OldRaid& raid) {
    const std::string endsAt = TimeText(raid.ends_at);
    const auto enrol = [&](const std::string& player, bool finder) {
      // The first row for a raid and player wins. With finder A and raiders A and B, A is stored
      // once with finder 1, and B with finder 0.
      connection.Run(
          "INSERT INTO raid_members (raid, player, finder, ends_at, found) VALUES (?, ?, ?, ?, ?) "
          "ON CONFLICT (raid, player) DO NOTHING",
          {raid.uuid, player, std::int64_t{finder}, endsAt, number});
    };
    enrol(raid.finder_id, true);  // first, so that a finder who attacked stays the finder
    for (const OldRaider& raider : raid.raiders) enrol(raider.player_id, false);
  });
}

// Works as FillBestRuns does: links keep their old numbers, by which PlayersLinkedTo sorts, and
// the counter starts from the highest of them.
void FillSocialLinks(Connection& connection) {
  EachOld<OldSocialLink>(connection, kOldSocialLinks,
                         [&](std::int64_t number, const OldSocialLink& link) {
                           connection.Run(
                               "INSERT INTO social_links (player, social_id, number) "
                               "VALUES (?, ?, ?)",
                               {link.player_id, link.social_id, number});
                         });
  connection.Run(
      "INSERT INTO counters (name, value) SELECT 'social_links', coalesce(max(number), 0) "
      "FROM social_links",
      {});
}

}  // namespace

// Helpers are drawn by their number, so the numbers have few gaps. Finders and raiders of a raid
// share its end, by which old raids are forgotten.
const char kListTables[] = R"(
CREATE TABLE profiles (
  player TEXT PRIMARY KEY, number INTEGER NOT NULL UNIQUE, nickname TEXT NOT NULL,
  level TEXT NOT NULL, stage_id TEXT NOT NULL, profile_unit_id TEXT NOT NULL);
CREATE TABLE endless_best (
  player TEXT PRIMARY KEY, score INTEGER NOT NULL, number INTEGER NOT NULL);
CREATE INDEX endless_best_by_score ON endless_best (score DESC, number);
CREATE TABLE raid_members (
  raid TEXT NOT NULL, player TEXT NOT NULL, finder INTEGER NOT NULL, ends_at TEXT NOT NULL,
  found INTEGER NOT NULL, PRIMARY KEY (raid, player));
CREATE INDEX raid_members_by_player ON raid_members (player, found);
CREATE INDEX raid_members_by_end ON raid_members (ends_at);
CREATE TABLE social_links (player TEXT PRIMARY KEY, social_id TEXT NOT NULL, number INTEGER NOT NULL);
CREATE INDEX social_links_by_id ON social_links (social_id);
CREATE INDEX user_data_by_code ON user_data (key, value)
  WHERE key IN ('public_id', 'support_id', 'player_id');
INSERT INTO profiles (player, number, nickname, level, stage_id, profile_unit_id)
  SELECT n.player, row_number() OVER (ORDER BY n.player), n.value,
    coalesce((SELECT v.value FROM user_data AS v WHERE v.player = n.player AND v.key = 'level'), ''),
    coalesce((SELECT v.value FROM user_data AS v WHERE v.player = n.player AND v.key = 'stage_id'),
             ''),
    coalesce((SELECT v.value FROM user_data AS v
              WHERE v.player = n.player AND v.key = 'profile_unit_id'), '')
  FROM user_data AS n WHERE n.key = 'nickname' AND n.value <> '';
INSERT INTO counters (name, value) SELECT 'profiles', count(*) FROM profiles;
)";

// Needs the tables of kListTables to exist already, as it only inserts into them.
void FillListTables(Connection& connection) {
  FillBestRuns(connection);
  FillRaids(connection);
  FillSocialLinks(connection);
  // Last, because the fills above read these collections. The raids collection is left out: Enrol
  // still looks up a raid's number there.
  connection.Run(
      "DELETE FROM shared_records WHERE collection IN ('endless_scores', 'social_links')", {});
}

namespace {

// The other keys of a profile, each with the statement that follows its writes.
constexpr std::pair<std::string_view, const char*> kProfileColumns[] = {
    {"level", "UPDATE profiles SET level = ? WHERE player = ?"},
    {"stage_id", "UPDATE profiles SET stage_id = ? WHERE player = ?"},
    {"profile_unit_id", "UPDATE profiles SET profile_unit_id = ? WHERE player = ?"},
};

// Kept apart from kProfileColumns because a write of it can add or remove the whole row, not just
// change a column.
constexpr std::string_view kNicknameKey = "nickname";

}  // namespace

// Player::SetText calls this after it has stored the value in user_data. A level of 12 written
// before any nickname changes no row here; when the nickname comes, the insert below picks that 12
// up from user_data.
void ListTables::Reflect(std::string_view playerId, std::string_view key,
                         std::string_view value) const {
  for (const auto& [column, update] : kProfileColumns) {
    if (key == column) database_.Run(update, {value, playerId});
  }
  if (key != kNicknameKey) return;
  // An empty nickname ends the registration and drops the row with its number. Otherwise the
  // update is tried first, and its count of 0 changed rows tells that the player has no row yet.
  if (value.empty()) {
    database_.Run("DELETE FROM profiles WHERE player = ?", {playerId});
  } else if (database_.Run("UPDATE profiles SET nickname = ? WHERE player = ?",
                           {value, playerId}) == 0) {
    // Only this branch draws a number, so a change of nickname keeps the old one. The columns are
    // NOT NULL, hence the empty text for a key that was not written yet.
    database_.Run(
        "INSERT INTO profiles (player, number, nickname, level, stage_id, profile_unit_id) "
        "VALUES (?1, ?2, ?3, "
        "coalesce((SELECT value FROM user_data WHERE player = ?1 AND key = 'level'), ''), "
        "coalesce((SELECT value FROM user_data WHERE player = ?1 AND key = 'stage_id'), ''), "
        "coalesce((SELECT value FROM user_data WHERE player = ?1 AND key = 'profile_unit_id'), "
        "''))",
        {playerId, database_.NextShared(kPlayerCounter), value});
  }
}

// Empty for a player without a nickname. The values stay text, as nothing here parses them.
std::optional<StoredProfile> ListTables::ProfileOf(std::string_view playerId) const {
  const auto rows = database_.Rows(
      "SELECT nickname, level, stage_id, profile_unit_id FROM profiles WHERE player = ?",
      {playerId});
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows.front();
  return StoredProfile{row.at(0), row.at(1), row.at(2), row.at(3)};
}

// Reads the counter rather than the table, so a removed player still counts: if numbers 1 to 5
// were given and 5 was removed, this is still 5.
std::int64_t ListTables::LastPlayerNumber() const {
  return database_.LastShared(kPlayerCounter);
}

// Empty for a number whose player was removed, so a caller that draws a number must be ready for a
// gap.
std::optional<std::string> ListTables::PlayerNumbered(std::int64_t number) const {
  return database_.Find("SELECT player FROM profiles WHERE number = ?", {number});
}

// Gaps are passed over and do not use up the count: with players 1, 2, 4 and 5, asking for two
// from 3 gives 4 and 5. It does not wrap round to 1 at the end.
std::vector<std::string> ListTables::PlayersFrom(std::int64_t number, std::int64_t count) const {
  return database_.Column("SELECT player FROM profiles WHERE number >= ? ORDER BY number LIMIT ?",
                          {number, count});
}

void ListTables::KeepBestRun(std::string_view playerId, int score) const {
  const std::optional<BestRun> best = BestRunOf(playerId);
  // An equal score is no improvement: with 900 held, a run of 900 or less writes nothing.
  if (best && best->score >= score) return;
  if (best) {
    database_.Run("UPDATE endless_best SET score = ? WHERE player = ?", {score, playerId});
    return;
  }
  database_.Run("INSERT INTO endless_best (player, score, number) VALUES (?, ?, ?)",
                {playerId, score, database_.NextShared(kBestRunCounter)});
}

namespace {

// Relies on the column order player, score, number, which both queries that use it select.
BestRun BestRunFrom(const Database::Row& row) {
  return {row.at(0), std::stoi(row.at(1)), std::stoll(row.at(2))};
}

// Takes the id from the first column and its place from the second, be it a raid with found or a
// player with number.
OrderedId OrderedIdFrom(const Database::Row& row) {
  return {row.at(0), std::stoll(row.at(1))};
}

}  // namespace

std::optional<BestRun> ListTables::BestRunOf(std::string_view playerId) const {
  const auto rows =
      database_.Rows("SELECT player, score, number FROM endless_best WHERE player = ?", {playerId});
  if (rows.empty()) return std::nullopt;
  return BestRunFrom(rows.front());
}

// The sort is that of the index endless_best_by_score, so the limit can stop early. Scores of 500
// numbered 4, 500 numbered 2 and 300 numbered 1 come out as 2, 4, 1.
std::vector<BestRun> ListTables::BestRuns(std::int64_t count) const {
  std::vector<BestRun> runs;
  for (const auto& row : database_.Rows("SELECT player, score, number FROM endless_best "
                                        "ORDER BY score DESC, number LIMIT ?",
                                        {count})) {
    runs.push_back(BestRunFrom(row));
  }
  return runs;
}

void ListTables::Enrol(std::string_view uuid, std::string_view playerId, bool finder,
                       DateTime endsAt) const {
  // The subquery finds the raid's number by its uuid. Without the raid's record it gives null,
  // which the NOT NULL column found refuses. For a player already enrolled only ends_at changes,
  // so a finder who attacks later with finder false stays the finder.
  database_.Run(
      "INSERT INTO raid_members (raid, player, finder, ends_at, found) VALUES (?1, ?2, ?3, ?4, "
      "(SELECT number FROM shared_records WHERE collection = ?5 AND key = ?1)) "
      "ON CONFLICT (raid, player) DO UPDATE SET ends_at = ?4",
      {uuid, playerId, finder ? 1 : 0, TimeText(endsAt), kRaidRecords});
}

std::vector<OrderedId> ListTables::RaidsOf(std::string_view playerId, bool foundOnly,
                                           std::optional<DateTime> endingAfter) const {
  // The earliest time that the text can hold, when none is given.
  const std::string after = endingAfter ? TimeText(*endingAfter) : "";
  std::vector<OrderedId> raids;
  // The finder column is 0 or 1, so a bound of 1 leaves only raids the player found, and a bound
  // of 0 lets both kinds through.
  for (const auto& row : database_.Rows("SELECT raid, found FROM raid_members WHERE player = ? "
                                        "AND finder >= ? AND ends_at > ? ORDER BY found",
                                        {playerId, foundOnly ? 1 : 0, after})) {
    raids.push_back(OrderedIdFrom(row));
  }
  return raids;
}

// A raid has a row for each member, so DISTINCT names it once. One that ends exactly at the time
// is not included.
std::vector<std::string> ListTables::RaidsEndedBefore(DateTime time) const {
  return database_.Column("SELECT DISTINCT raid FROM raid_members WHERE ends_at < ?",
                          {TimeText(time)});
}

// Drops the memberships only; the raid's record in shared_records is not touched here.
void ListTables::ForgetRaid(std::string_view uuid) const {
  database_.Run("DELETE FROM raid_members WHERE raid = ?", {uuid});
}

// A player who links again keeps the row and its number and gets the new social id. The number is
// drawn before the statement runs, so the one drawn for a repeated link goes unused and leaves a
// gap.
void ListTables::LinkSocialId(std::string_view playerId, std::string_view socialId) const {
  database_.Run(
      "INSERT INTO social_links (player, social_id, number) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player) DO UPDATE SET social_id = ?2",
      {playerId, socialId, database_.NextShared(kSocialLinkCounter)});
}

std::vector<OrderedId> ListTables::PlayersLinkedTo(std::string_view socialId) const {
  std::vector<OrderedId> players;
  for (const auto& row :
       database_.Rows("SELECT player, number FROM social_links WHERE social_id = ? ORDER BY number",
                      {socialId})) {
    players.push_back(OrderedIdFrom(row));
  }
  return players;
}

// Clears the rows but leaves the counters as they are. Shared records that the player owns are
// removed by Player::Erase, not here.
void ListTables::ForgetPlayer(std::string_view playerId) const {
  database_.Run("DELETE FROM profiles WHERE player = ?", {playerId});
  database_.Run("DELETE FROM endless_best WHERE player = ?", {playerId});
  database_.Run("DELETE FROM raid_members WHERE player = ?", {playerId});
  database_.Run("DELETE FROM social_links WHERE player = ?", {playerId});
}

}  // namespace server
