// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/shared/define.h"

// A unit's master record. Attack and hit points are those at the absolute level cap.
struct UnitInfo {
  int unit_id = 0;
  std::string name;
  int max_level = 0;  // before special compositions
  int rare = 0;
  int type = 0;
  int grow_type = 0;
  int attack_power = 0;
  int hp = 0;
  int min_sigen = 0;  // summoning cost at level 1
  int max_sigen = 0;
  double attack_speed = 0;  // seconds between attacks
  double attack_range = 0;
  double move_speed = 0;
  double cool_time = 0;
  int drop_sigen = 0;
  double stun_time = 0;
  double falldown_distance = 0;
  double splash_range = 0;  // 0 for a single target
  int critical_hit = 0;     // percent
  std::string detail;
  int leader_skill_id = 0;
  Define::LeaderSkillType receiving_leader_skill_id = Define::LeaderSkillType::MAX_COUNT;
  int attack_speed_per_sec = 0;  // a rating of 0 to 5 for display
  int move_speed_ui = 0;         // likewise
  std::string advantage;         // the unit type that it is strong against, or empty
  std::string value;             // that advantage in percent
  std::string text;              // and its description
};
BOOST_DESCRIBE_STRUCT(UnitInfo, (),
                      (unit_id, name, max_level, rare, type, grow_type, attack_power, hp, min_sigen,
                       max_sigen, attack_speed, attack_range, move_speed, cool_time, drop_sigen,
                       stun_time, falldown_distance, splash_range, critical_hit, detail,
                       leader_skill_id, receiving_leader_skill_id, attack_speed_per_sec,
                       move_speed_ui, advantage, value, text))
