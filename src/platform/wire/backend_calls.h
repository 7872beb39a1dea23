// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The backend's calls, as both ends read them. A call is posted as JSON to kCallPath + its kName,
// and is answered by its Answer as JSON, or by an Error with a status other than 200.

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

inline constexpr std::string_view kTicketHeader = "x-session-ticket";
inline constexpr std::size_t kMaxKeysPerWrite = 10;
// The game's largest value, its unit box, has about 6 KB, and its whole record about 12 KB.
inline constexpr std::size_t kMaxValueBytes = 64 << 10;
// Of user data, statistics and friends together: keys, names, values and tags, and 8 bytes a
// statistic.
inline constexpr std::int64_t kMaxRecordBytes = 1 << 20;

inline constexpr char kCoins[] = "CO";
inline constexpr char kSeals[] = "SE";

enum ErrorCode {
  kNoConnection = 2,
  kInvalidRequest = 1000,
  kPlayerNotFound = 1001,
  kTooLarge = 1002,    // a value, a record or a request beyond the server's limits
  kValueTaken = 1003,  // a code by which players find each other, held by another player
  kUnknownCall = 1004,
  kItemNotFound = 1047,
  kWrongPrice = 1053,
  kInsufficientFunds = 1059,
  kNotAuthenticated = 1074,
  kNotAuthorized = 1089,  // the ticket's device no longer belongs to the account
  kInternalError = 1110,
  kUnavailable = 1123,
  kDiskFull = 1124,  // the server's disk, which is the player's own for a server in the game
};

struct Error {
  int code = 0;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(Error, (), (code, message))

// User data and title data. A key that holds nothing is absent.
using TextMap = std::map<std::string, std::string>;
using NumberMap = std::map<std::string, int>;

// The answer of a call that has nothing to tell.
struct Done {};
BOOST_DESCRIBE_STRUCT(Done, (), ())

struct Session {
  std::string player_id;
  std::string ticket;
  bool newly_created = false;
  TextMap user_data;
};
BOOST_DESCRIBE_STRUCT(Session, (), (player_id, ticket, newly_created, user_data))

struct AccountLink {
  std::string player_id;
  bool device_linked = false;  // whether the device that signed in still owns the account
};
BOOST_DESCRIBE_STRUCT(AccountLink, (), (player_id, device_linked))

struct Instant {
  std::int64_t utc_ticks = 0;
};
BOOST_DESCRIBE_STRUCT(Instant, (), (utc_ticks))

struct CatalogItem {
  std::string item_id;
  NumberMap prices;  // by currency
  std::string custom_data;
};
BOOST_DESCRIBE_STRUCT(CatalogItem, (), (item_id, prices, custom_data))

struct Catalog {
  std::vector<CatalogItem> items;
};
BOOST_DESCRIBE_STRUCT(Catalog, (), (items))

// All that a player holds of one catalogue item.
struct ItemInstance {
  std::string instance_id;
  std::string catalog;
  std::string item_id;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(ItemInstance, (), (instance_id, catalog, item_id, count))

struct Inventory {
  std::vector<ItemInstance> items;
  NumberMap currencies;
};
BOOST_DESCRIBE_STRUCT(Inventory, (), (items, currencies))

struct Friend {
  std::string friend_id;
  std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(Friend, (), (friend_id, tags))

struct Profile {
  std::string player_id;
  std::string display_name;
};
BOOST_DESCRIBE_STRUCT(Profile, (), (player_id, display_name))

struct FunctionResult {
  std::string function_name;
  std::string json;  // what the function answered
};
BOOST_DESCRIBE_STRUCT(FunctionResult, (), (function_name, json))

namespace calls {

struct SignIn {
  static constexpr std::string_view kName = "sign_in";
  using Answer = Session;
  std::string device_id;
  std::string device_model;
  std::string os;
  bool create_account = true;
  bool with_user_data = false;
};
BOOST_DESCRIBE_STRUCT(SignIn, (), (device_id, device_model, os, create_account, with_user_data))

struct UnlinkDevice {
  static constexpr std::string_view kName = "unlink_device";
  using Answer = Done;
  std::string device_id;
};
BOOST_DESCRIBE_STRUCT(UnlinkDevice, (), (device_id))

struct ReadAccountInfo {
  static constexpr std::string_view kName = "read_account_info";
  using Answer = AccountLink;
};
BOOST_DESCRIBE_STRUCT(ReadAccountInfo, (), ())

struct ReadServerTime {
  static constexpr std::string_view kName = "read_server_time";
  using Answer = Instant;
};
BOOST_DESCRIBE_STRUCT(ReadServerTime, (), ())

struct ReadUserData {
  static constexpr std::string_view kName = "read_user_data";
  using Answer = TextMap;
  std::vector<std::string> keys;  // none for the whole record
};
BOOST_DESCRIBE_STRUCT(ReadUserData, (), (keys))

struct WriteUserData {
  static constexpr std::string_view kName = "write_user_data";
  using Answer = Done;
  TextMap data;
};
BOOST_DESCRIBE_STRUCT(WriteUserData, (), (data))

struct ReadTitleData {
  static constexpr std::string_view kName = "read_title_data";
  using Answer = TextMap;
  std::vector<std::string> keys;
};
BOOST_DESCRIBE_STRUCT(ReadTitleData, (), (keys))

struct UpdateStatistics {
  static constexpr std::string_view kName = "update_statistics";
  using Answer = Done;
  NumberMap statistics;
};
BOOST_DESCRIBE_STRUCT(UpdateStatistics, (), (statistics))

struct ReadStatistics {
  static constexpr std::string_view kName = "read_statistics";
  using Answer = NumberMap;
};
BOOST_DESCRIBE_STRUCT(ReadStatistics, (), ())

struct ChangeCurrency {
  static constexpr std::string_view kName = "change_currency";
  using Answer = int;  // the new balance
  std::string currency;
  std::int64_t change = 0;
};
BOOST_DESCRIBE_STRUCT(ChangeCurrency, (), (currency, change))

struct ReadCatalog {
  static constexpr std::string_view kName = "read_catalog";
  using Answer = Catalog;
  std::string catalog;
};
BOOST_DESCRIBE_STRUCT(ReadCatalog, (), (catalog))

struct PurchaseItem {
  static constexpr std::string_view kName = "purchase_item";
  using Answer = Done;
  std::string catalog;
  std::string item_id;
  int price = 0;
  std::string currency;
};
BOOST_DESCRIBE_STRUCT(PurchaseItem, (), (catalog, item_id, price, currency))

struct ReadInventory {
  static constexpr std::string_view kName = "read_inventory";
  using Answer = Inventory;
};
BOOST_DESCRIBE_STRUCT(ReadInventory, (), ())

struct ConsumeItem {
  static constexpr std::string_view kName = "consume_item";
  using Answer = Done;
  std::string instance_id;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeItem, (), (instance_id, count))

struct AddFriend {
  static constexpr std::string_view kName = "add_friend";
  using Answer = Done;
  std::string friend_id;
};
BOOST_DESCRIBE_STRUCT(AddFriend, (), (friend_id))

struct SetFriendTags {
  static constexpr std::string_view kName = "set_friend_tags";
  using Answer = Done;
  std::string friend_id;
  std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(SetFriendTags, (), (friend_id, tags))

struct ReadFriends {
  static constexpr std::string_view kName = "read_friends";
  using Answer = std::vector<Friend>;
};
BOOST_DESCRIBE_STRUCT(ReadFriends, (), ())

struct ReadProfile {
  static constexpr std::string_view kName = "read_profile";
  using Answer = Profile;
  std::string player_id;
};
BOOST_DESCRIBE_STRUCT(ReadProfile, (), (player_id))

struct ExecuteFunction {
  static constexpr std::string_view kName = "execute_function";
  using Answer = FunctionResult;
  std::string function_name;
  std::string parameter_json = "{}";
  bool play_stream_event = false;
};
BOOST_DESCRIBE_STRUCT(ExecuteFunction, (), (function_name, parameter_json, play_stream_event))

}  // namespace calls
}  // namespace backend
