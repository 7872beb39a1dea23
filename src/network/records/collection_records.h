// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "network/models/collection_models.h"
#include "network/records/api_record.h"
#include "network/records/reward.h"

// The collection book.

namespace rows {

// A page as the book's readers are given it, in this key order; the page's link stays behind.
struct ListedPage {
  int id = 0;
  std::string unit_ids;  // the units that complete it, separated by commas
  std::string title;
  std::string image_url;
  int reward_id = 0;
  std::string reward_type;
  int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(ListedPage, (),
                      (id, unit_ids, title, image_url, reward_id, reward_type, reward_count))

// Every page, which rewards were taken, and every unit that the player has ever owned.
struct CollectionBook {
  using Collection = ListedPage;
  using RewardResult = CollectionFlag;
  using UnitList = CollectedUnit;

  std::vector<Collection> collection;
  std::vector<RewardResult> reward_result;
  std::vector<UnitList> unit_list;
};
BOOST_DESCRIBE_STRUCT(CollectionBook, (), (collection, unit_list, reward_result))

// What completing a page granted. No reward means that nothing was.
struct CollectionGrant {
  int collection_id = 0;
  std::vector<NetworkCommClass::Reward> reward;
};
BOOST_DESCRIBE_STRUCT(CollectionGrant, (), (collection_id, reward))

// The older form of a page's progress.
struct CollectionProgress {
  int collection_id = 0;
  int reward = 0;
  std::vector<int> unit_list;
};
BOOST_DESCRIBE_STRUCT(CollectionProgress, (), (collection_id, reward, unit_list))

}  // namespace rows

struct APICollectionAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APICollectionAllReq, (APIRequest), ())
using APICollectionAllRes = RowsResponse<rows::CollectionBook>;

using APICollectionMasterRes = RowsResponse<rows::CollectionPage>;
using APICollectionDataRes = RowsResponse<rows::CollectionProgress>;

struct APICollectionRewardReq : APIRequest {
  int collection_id = 0;
};
BOOST_DESCRIBE_STRUCT(APICollectionRewardReq, (APIRequest), (collection_id))
using APICollectionRewardRes = RowsResponse<rows::CollectionGrant>;
