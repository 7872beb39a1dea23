// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every exchange with the backend is a command with a request record, API<Stem>Req, and a response
// record, API<Stem>Res. A response's rows are its `field`, and their type is its `Field`.

#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// The base of every request. The sender fills in the device's identifier and the session ticket.
struct APIRequest {
  std::string terminal_id;
  std::string platform = "android";
  std::string token;
};
BOOST_DESCRIBE_STRUCT(APIRequest, (), (terminal_id, platform, token))

// What every reply has. Test the result before using any row.
struct AKResponse {
  static constexpr int kNoResult = -1;

  int result = kNoResult;  // 0 for success, otherwise a ResponseCode
  int request = 0;
  std::string result_message;
  std::string json_string;  // the reply as it was received
  std::string req_url;      // where a form was posted

  bool IsError() const { return result != 0; }
};
BOOST_DESCRIBE_STRUCT(AKResponse, (), (result, request, result_message, json_string, req_url))

// A reply without rows.
struct APIResponse : AKResponse {};
BOOST_DESCRIBE_STRUCT(APIResponse, (AKResponse), ())

// A reply with rows. A single result is row 0, and a missing list reads as an empty one.
template <class Row>
struct RowsResponse : APIResponse {
  using Field = Row;

  std::vector<Row> field;

  BOOST_DESCRIBE_CLASS(RowsResponse, (APIResponse), (field), (), ())
};

namespace rows {

// A row that carries nothing.
struct Nothing {};
BOOST_DESCRIBE_STRUCT(Nothing, (), ())

}  // namespace rows

// "APIRaidAll" for typeid(APIRaidAllReq). Commands that share a record share this name.
std::string RequestStem(const std::type_info& request);

// Several ids in one text, as in "3, 4, 9".
std::string JoinIds(std::span<const std::int64_t> ids);
// Also reads ids without the blanks. Throws std::invalid_argument for anything but numbers.
std::vector<std::int64_t> SplitIds(std::string_view text);
