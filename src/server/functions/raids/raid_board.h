// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/functions/context.h"
#include "server/functions/server_tables.h"

namespace server {

// One player's part in a raid.
struct Raider {
  std::string player_id;
  int score = 0;  // the damage of all attacks
  DateTime rejoin_at;
};
BOOST_DESCRIBE_STRUCT(Raider, (), (player_id, score, rejoin_at))

// The latest attack. It holds the boss until it is ended or its time is up.
struct RaidAttack {
  std::string player_id;
  std::string battle_token;
  DateTime ends_at;
};
BOOST_DESCRIBE_STRUCT(RaidAttack, (), (player_id, battle_token, ends_at))

// One appearance of a boss, whose hit points all its raiders share.
struct Raid {
  std::string uuid;
  int raid_id = 0;
  std::string finder_id;
  int hp = 0;
  DateTime ends_at;
  RaidAttack attack;
  std::vector<Raider> raiders;  // in the order in which they joined

  bool IsRunning(DateTime now) const { return hp > 0 && now < ends_at; }
  bool IsUnderAttack(DateTime now) const { return now < attack.ends_at; }
  // One of TemplateText's raid statuses.
  const char* Status(DateTime now) const;
  // Null for somebody who has not attacked.
  const Raider* FindRaider(std::string_view playerId) const;
  // Adds the player on the first attack.
  Raider& Enrol(const std::string& playerId);
  // The highest score first; of equal ones, who joined first.
  std::vector<Raider> Ranking() const;
};
BOOST_DESCRIBE_STRUCT(Raid, (), (uuid, raid_id, finder_id, hp, ends_at, attack, raiders))

// The raids of the last days, as the caller may see them.
class RaidBoard {
 public:
  explicit RaidBoard(const Context& context);

  // After a stage win. True when the caller has found a boss; nobody has two running at once.
  bool RollDiscovery() const;

  // What the caller may see and has not ended yet, the first found first.
  std::vector<Raid> Running() const;
  // What the caller found or attacked, the last found first.
  std::vector<Raid> Involving() const;
  // Refuses a raid that is unknown.
  Raid Find(std::string_view uuid) const;
  // Keeps the record and who found and attacked it.
  void Save(const Raid& raid) const;

  // Whether the caller found or attacked it.
  bool IsInvolvedIn(const Raid& raid) const;
  // Those, and from the first raid level on what friends and followers have found.
  bool CanSee(const Raid& raid) const;

  const RaidKind& Kind(int raidId) const;

 private:
  bool HasRaidLevel() const;
  // Null when the caller's level is below every boss's.
  const RaidKind* KindToFind() const;
  void ForgetOldRaids() const;
  // Those that the table still knows, in the order of the entries.
  std::vector<Raid> Records(const std::vector<OrderedId>& entries) const;

  const Context& context_;
  Player player_;
  Collection<Raid> raids_;
};

}  // namespace server
