// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "platform/engine/task.h"
#include "platform/json/json.h"

// What a server rule answers: a result code and rows.
struct BackendResult {
  struct ResultField {
    json::Array field;
    int result = 0;

    BOOST_DESCRIBE_CLASS(ResultField, (), (field, result), (), ())
  };

  template <class Row>
  void AddRow(const Row& row) {
    FunctionResult.field.push_back(json::ToValue(row));
  }

  std::optional<std::string> Error;  // when set, the caller reads a lost connection
  std::string FunctionName;          // set by the bridge
  ResultField FunctionResult;
};

// A server rule is a function of its request record, by value, and the service that runs it:
//
//   RuleTask player_heart(APIPlayerHeartReq request, BackendService& service) {
//     const auto record = co_await backend::ReadUserData({"heart"});
//     if (!record) co_return service.Fail(TemplateText::SOURCE_ERROR);
//     co_return service.Row(...);
//   }
//
// An exception ends it without a result, which the caller sees as a lost connection.
using RuleTask = TaskOf<BackendResult>;
