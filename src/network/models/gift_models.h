// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"
#include "platform/time/date_time.h"

// The gift box and what fills it at login.

namespace rows {

// One gift that waits in the box.
struct StoredGift {
  std::string type;  // the reward kind
  std::string title;
  std::string message;
  std::string from_gift;  // one of TemplateText::GIFT's sources
  int id = 0;
  int type_id = 0;
  int count = 0;
  int receive_date = 0;  // whole days since it arrived, as of the last listing
  DateTime created_at;
  DateTime updated_at;
};
BOOST_DESCRIBE_STRUCT(StoredGift, (),
                      (type, title, message, from_gift, id, type_id, count, receive_date,
                       created_at, updated_at))

// The same with its dates as text, as the daily bonus writes it.
struct TextGift {
  int id = 0;
  int type_id = 0;
  int count = 0;
  std::string title;
  std::string type;
  std::string from_gift;
  std::string message;
  std::string created_at;
  std::string updated_at;
};
BOOST_DESCRIBE_STRUCT(TextGift, (),
                      (id, type_id, count, title, type, from_gift, message, created_at, updated_at))

// A login event whose reward the player has had.
struct GrantedLoginEvent {
  std::string event_key;
  std::string created_at;
  std::string updated_at;
};
BOOST_DESCRIBE_STRUCT(GrantedLoginEvent, (), (event_key, created_at, updated_at))

// A reward for logging in between two date texts.
struct LoginEvent {
  std::string event_key;
  std::string reward_type;
  std::string msg_key;
  std::string start_date;
  std::string end_date;
  int reward_id = 0;
  int reward_count = 0;
  int is_show = 0;
};
BOOST_DESCRIBE_STRUCT(LoginEvent, (),
                      (event_key, reward_type, msg_key, start_date, end_date, reward_id,
                       reward_count, is_show))

// One of the monthly ticket's daily rewards.
struct TicketReward {
  std::string reward_type;
  int reward_id = 0;
  int reward_count = 0;
  std::string msg_key;
};
BOOST_DESCRIBE_STRUCT(TicketReward, (), (reward_type, reward_id, reward_count, msg_key))

// A text that gifts refer to by key.
struct Message {
  std::string msg_key;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(Message, (), (msg_key, message))

}  // namespace rows

using PlayerGiftModel = FieldTable<rows::StoredGift, UserKey::kGift>;
using Gift = FieldTable<rows::TextGift, UserKey::kGift>;
using PlayerLoginEventModel = FieldTable<rows::GrantedLoginEvent, UserKey::kLoginEvent>;

using TitleDataLoginEventModel = FieldTable<rows::LoginEvent, TitleKey::kLoginEvent>;
using TitleDataMessageModel = FieldTable<rows::Message, TitleKey::kMessage>;
using MessageJapanese = TitleDataMessageModel;
using MonthlyTicket = FieldTable<rows::TicketReward>;
