// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace NetworkCommClass {

// One granted thing. Only the fields of its kind are filled, and they hold the balance after the
// grant, not the amount gained.
struct Reward {
  std::string reward_type;  // compared in upper case
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
  int coin = 0;
  int coin_free = 0;
  int heart = 0;
  int raid_heart = 0;
  int raid_pt = 0;
  int clear_ticket = 0;
  int item_id = 0;
  int count = 0;
  std::int64_t id = 0;  // a granted unit's unique id
  int level = 0;
  int unit_id = 0;
  int exp = 0;
  int sc_count = 0;
  int reward_count = 0;  // the amount to show
  std::string type;      // the kind again, as battle rewards give it
};
BOOST_DESCRIBE_STRUCT(Reward, (),
                      (reward_type, ios_seal, ios_seal_free, android_seal, android_seal_free, coin,
                       coin_free, heart, raid_heart, raid_pt, clear_ticket, item_id, count, id,
                       level, unit_id, exp, sc_count, reward_count, type))

}  // namespace NetworkCommClass
