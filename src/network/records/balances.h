// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>

namespace rows {

// Paid and free coins, after whatever the command did.
struct Coins {
  int coin = 0;
  int coin_free = 0;
};
BOOST_DESCRIBE_STRUCT(Coins, (), (coin, coin_free))

// Paid and free seals of both platforms.
struct Seals {
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
};
BOOST_DESCRIBE_STRUCT(Seals, (), (ios_seal, ios_seal_free, android_seal, android_seal_free))

// Both currencies.
struct Balances : Seals {
  int coin = 0;
  int coin_free = 0;
};
BOOST_DESCRIBE_STRUCT(Balances, (Seals), (coin, coin_free))

// Both currencies as a continue answers them, the free coins before the paid ones.
struct ContinueBalances : Seals {
  int coin_free = 0;
  int coin = 0;
};
BOOST_DESCRIBE_STRUCT(ContinueBalances, (Seals), (coin_free, coin))

// How many of one battle item the player owns.
struct ItemCount {
  int item_id = 0;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(ItemCount, (), (item_id, count))

}  // namespace rows
