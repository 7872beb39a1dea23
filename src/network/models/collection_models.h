// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"

// The collection book.

namespace rows {

// One page of the book.
struct CollectionPage {
  std::string unit_ids;  // the units that complete it, separated by commas
  std::string title;
  std::string image_url;
  std::string reward_type;
  std::string content_url;
  int id = 0;
  int reward_count = 0;
  int reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(CollectionPage, (),
                      (unit_ids, title, image_url, reward_type, content_url, id, reward_count,
                       reward_id))

// A unit that the player owns or once owned.
struct CollectedUnit {
  int unit_id = 0;
  std::string created_at;
};
BOOST_DESCRIBE_STRUCT(CollectedUnit, (), (unit_id, created_at))

// Whether a page's reward was taken.
struct CollectionFlag {
  int collection_id = 0;
  int reward = 0;  // 1 once taken
};
BOOST_DESCRIBE_STRUCT(CollectionFlag, (), (collection_id, reward))

}  // namespace rows

using CollectionUnit = FieldTable<rows::CollectedUnit, UserKey::kCollectionUnit>;
using PlayerCollectionUnit = FieldTable<rows::CollectedUnit, UserKey::kCollection>;
using CollectionReward = FieldTable<rows::CollectionFlag, UserKey::kCollectionReward>;

using Collection = FieldTable<rows::CollectionPage, TitleKey::kCollection>;
