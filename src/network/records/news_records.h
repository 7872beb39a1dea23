// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "network/models/news_models.h"
#include "network/records/api_record.h"

// News, notice banners and running events.

namespace rows {

// One banner and the page that it opens.
struct Notice {
  int id = 0;
  std::string image_url;
  std::string content_url;
};
BOOST_DESCRIBE_STRUCT(Notice, (), (id, image_url, content_url))

// The text of an event notification.
struct EventNotification {
  std::string description;
};
BOOST_DESCRIBE_STRUCT(EventNotification, (), (description))

}  // namespace rows

struct APIGetNewsReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIGetNewsReq, (APIRequest), ())
using APIGetNewsRes = RowsResponse<rows::News>;

struct APINoticeAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APINoticeAllReq, (APIRequest), ())
using APINoticeAllRes = RowsResponse<rows::Notice>;

struct APIEventAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIEventAllReq, (APIRequest), ())
using APIEventAllRes = RowsResponse<rows::Event>;

struct APINotificationEventAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APINotificationEventAllReq, (APIRequest), ())
using APINotificationEventAllRes = RowsResponse<rows::EventNotification>;
