// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/records/api_record.h"
#include "network/records/reward.h"

// The gift box.

namespace rows {

// One gift that waits.
struct ListedGift {
  std::int64_t id = 0;
  std::string type;  // the reward kind
  int type_id = 0;
  int count = 0;
  std::string title;
  int receive_date = 0;  // whole days since it arrived
  std::string message;
};
// The key order of the list as the box has always been given it.
BOOST_DESCRIBE_STRUCT(ListedGift, (), (count, title, type_id, id, type, message, receive_date))

// One gift that was opened.
struct ReceivedGift {
  int gift_id = 0;
  std::vector<NetworkCommClass::Reward> reward;
};
BOOST_DESCRIBE_STRUCT(ReceivedGift, (), (gift_id, reward))

}  // namespace rows

struct APIGiftAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIGiftAllReq, (APIRequest), ())
using APIGiftAllRes = RowsResponse<rows::ListedGift>;
// The same answer as the gift box reads it: a list that is missing is not an empty box.
struct APIGiftAllListing : APIResponse {
  std::optional<std::vector<rows::ListedGift>> field;
};
BOOST_DESCRIBE_STRUCT(APIGiftAllListing, (APIResponse), (field))

struct APIGiftReceiveReq : APIRequest {
  std::int64_t gift_id = 0;
  std::string gift_ids;  // several at once, from JoinIds
};
BOOST_DESCRIBE_STRUCT(APIGiftReceiveReq, (APIRequest), (gift_id, gift_ids))
using APIGiftReceiveRes = RowsResponse<rows::ReceivedGift>;

struct APIGiftDeleteMailReq : APIRequest {
  std::int64_t gift_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIGiftDeleteMailReq, (APIRequest), (gift_id))
using APIGiftDeleteMailRes = APIResponse;
