// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/keys.h"
#include "network/models/table.h"
#include "platform/time/date_time.h"

// News, notice banners and bonus events.

namespace rows {

// One news item.
struct News {
  std::string code;
  std::string title;
  std::string desc;
  std::string start_at;
  std::string end_at;
  int priority = 0;
  int important = 0;
  int view = 0;
  std::string img_path;
};
BOOST_DESCRIBE_STRUCT(News, (),
                      (code, title, desc, start_at, end_at, priority, important, view, img_path))

// A banner and the date texts between which it shows.
struct NoticeBanner {
  std::string title;
  std::string start_date;
  std::string end_date;
  std::string image_url;
  std::string content_url;
  int is_show = 0;
};
BOOST_DESCRIBE_STRUCT(NoticeBanner, (),
                      (title, start_date, end_date, image_url, content_url, is_show))

// A bonus that holds for a time.
struct Event {
  int id = 0;  // a Define::EventType
  int value = 0;
  std::string title;
  DateTime start_date;
  DateTime end_date;
};
BOOST_DESCRIBE_STRUCT(Event, (), (id, value, title, start_date, end_date))

// The same with its value and dates as text.
struct TextEvent {
  int id = 0;
  std::string title;
  std::string value;
  std::string start_date;
  std::string end_date;
};
BOOST_DESCRIBE_STRUCT(TextEvent, (), (id, title, value, start_date, end_date))

}  // namespace rows

// The last list of news, which the client keeps across scenes.
using NewsInfo = FieldTable<rows::News>;

using TitleDataNoticeBanner = FieldTable<rows::NoticeBanner, TitleKey::kNoticeBanner>;
using EventAll = FieldTable<rows::Event, TitleKey::kEvent>;
using TitleDataEvent = FieldTable<rows::TextEvent, TitleKey::kEvent>;
