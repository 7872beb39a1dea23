// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "network/models/player_models.h"
#include "network/models/system_models.h"
#include "network/records/api_record.h"

// Support, moving and removing an account, event logs and push registration.

namespace rows {

// The push service's sender number.
struct PushProject {
  std::string project_number;
};
BOOST_DESCRIBE_STRUCT(PushProject, (), (project_number))

// The account's transfer identifier alone.
struct SupportId {
  std::string support_id;
};
BOOST_DESCRIBE_STRUCT(SupportId, (), (support_id))

// The account that a migration would take over.
struct MigrationPreview {
  // Seals are split by platform and by paid or free, coins only by paid or free, so a total of
  // seals takes all four members.
  int level = 0;
  std::string nick;
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
  int coin = 0;
  int coin_free = 0;
  std::string platform;  // "ANDROID" or "IOS"
};
// Code that walks the description sees only the members listed here; one added to the struct alone
// would be passed over.
BOOST_DESCRIBE_STRUCT(MigrationPreview, (),
                      (level, nick, ios_seal, ios_seal_free, android_seal, android_seal_free, coin,
                       coin_free, platform))

}  // namespace rows

struct APIUpdateEventLogReq : APIRequest {
  std::string event_name;
  // Plain strings for one event, where APIUpdateEventLogListReq has lists under the same names.
  std::string content_body;
  std::string content_body_log;
};
BOOST_DESCRIBE_STRUCT(APIUpdateEventLogReq, (APIRequest),
                      (event_name, content_body, content_body_log))
using APIUpdateEventLogRes = APIResponse;

// The two lists hold one entry's bodies at the same index.
struct APIUpdateEventLogListReq : APIRequest {
  // One name covers the whole batch, so events of different names need separate requests.
  std::string event_name;
  // Must be as long as content_body_log. Adding to or dropping from one list alone would pair
  // every later body with the wrong log.
  std::vector<std::string> content_body;
  std::vector<std::string> content_body_log;
};
BOOST_DESCRIBE_STRUCT(APIUpdateEventLogListReq, (APIRequest),
                      (event_name, content_body, content_body_log))
using APIUpdateEventLogListRes = APIResponse;

// Adds nothing to the base, but has to be a type of its own: RequestStem takes the command's name
// from the type, here "APIGcmProjectNumber".
struct APIGcmProjectNumberReq : APIRequest {};
// The last list is empty because there are no members of its own; naming APIRequest as the base is
// what keeps the inherited ones within reach of the description.
BOOST_DESCRIBE_STRUCT(APIGcmProjectNumberReq, (APIRequest), ())
using APIGcmProjectNumberRes = RowsResponse<rows::PushProject>;

struct APIGcmIdRegistReq : APIRequest {
  std::string gcm_id;  // the device's push token
};
BOOST_DESCRIBE_STRUCT(APIGcmIdRegistReq, (APIRequest), (gcm_id))
using APIGcmIdRegistRes = APIResponse;

// The reply's rows are the same rows::Faq that TitleFaqModel stores, so a change to that struct
// alters both the reply and the title data.
struct APIRequestFaqReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIRequestFaqReq, (APIRequest), ())
using APIRequestFaqRes = RowsResponse<rows::Faq>;

struct APISupportInfoReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APISupportInfoReq, (APIRequest), ())
using APISupportInfoRes = RowsResponse<rows::SupportLogin>;

struct APISupportIdReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APISupportIdReq, (APIRequest), ())
using APISupportIdRes = RowsResponse<rows::SupportId>;

// Takes the same identifier and password as APIMigrationReq, but no device_id, and is answered
// with a MigrationPreview row to show before the player commits.
struct APIPreviewMigrationReq : APIRequest {
  std::string support_id;
  std::string support_pwd;
};
BOOST_DESCRIBE_STRUCT(APIPreviewMigrationReq, (APIRequest), (support_id, support_pwd))
using APIPreviewMigrationRes = RowsResponse<rows::MigrationPreview>;

struct APIMigrationReq : APIRequest {
  std::string support_id;
  std::string support_pwd;
  // Separate from the inherited terminal_id; setting one does not fill the other.
  std::string device_id;
};
BOOST_DESCRIBE_STRUCT(APIMigrationReq, (APIRequest), (support_id, support_pwd, device_id))
using APIMigrationRes = APIResponse;

// No member names the account to remove: the request carries just the inherited terminal_id,
// platform and token. The reply's rows are empty structs, so success is read from result and not
// from a row.
struct APIPlayerRemoveReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIPlayerRemoveReq, (APIRequest), ())
using APIPlayerRemoveRes = RowsResponse<rows::Nothing>;

struct APIPlayerFacebookRegistReq : APIRequest {
  std::string facebook_id;
};
BOOST_DESCRIBE_STRUCT(APIPlayerFacebookRegistReq, (APIRequest), (facebook_id))
using APIPlayerFacebookRegistRes = APIResponse;

struct APIDeleteTempIDReq : APIRequest {
  std::string temp_id;
};
BOOST_DESCRIBE_STRUCT(APIDeleteTempIDReq, (APIRequest), (temp_id))
using APIDeleteTempIDRes = APIResponse;

struct APITempIdAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APITempIdAllReq, (APIRequest), ())
