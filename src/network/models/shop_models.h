// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"

// Battle items, the mini-game's allowance and the store catalogues.

namespace rows {

// One kind of battle item.
struct Item {
  int item_id = 0;
  std::string name;
  std::string description;
  int coin_price = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (item_id, name, description, coin_price))

// How many of one battle item the player owns.
struct OwnedItem {
  int item_id = 0;
  int id = 0;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedItem, (), (item_id, id, count))

// The coins that a mini-game has given since its allowance began.
struct MinigamePayout {
  int count = 0;
  std::string minigame;
  // The game's one date form, which stands for the device's general one: any device reads it back.
  std::string last_reward_at;
};
BOOST_DESCRIBE_STRUCT(MinigamePayout, (), (count, minigame, last_reward_at))

}  // namespace rows

using PlayerItemModel = FieldTable<rows::OwnedItem, UserKey::kItem>;
using Minigame = FieldTable<rows::MinigamePayout, UserKey::kMinigame>;

using ItemAll = FieldTable<rows::Item, TitleKey::kItem>;

// The custom data of an item of the catalogue "coin".
struct CoinPrice {
  int id = 0;
  int seal = 0;
  int coin = 0;
  int default_coin = 0;
  int extra_coin = 0;
};
BOOST_DESCRIBE_STRUCT(CoinPrice, (), (id, seal, coin, default_coin, extra_coin))

// The custom data of an item of the catalogue "heart".
struct HeartPrice {
  int id = 0;
  int seal = 0;
  int heart = 0;
  int default_heart = 0;
  int extra_heart = 0;
};
BOOST_DESCRIBE_STRUCT(HeartPrice, (), (id, seal, heart, default_heart, extra_heart))

// The custom data of an item of the catalogue "Booster".
struct Booster {
  int id = 0;
  std::string category;
  int seal = 0;
  int time_second = 0;
};
BOOST_DESCRIBE_STRUCT(Booster, (), (id, category, seal, time_second))
