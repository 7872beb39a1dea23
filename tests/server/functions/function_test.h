// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/ak_request.h"
#include "network/records/api_command.h"
#include "network/records/battle_records.h"
#include "network/records/gift_records.h"
#include "rules/content/stage_function.h"
#include "rules/rule_test.h"
#include "server/functions/server_tables.h"
#include "support/test_store.h"

// Calls the server's functions as the screens do: through the client's rule or form, on the shipped
// tables. The client starts as "あかり", who has finished the tutorial.
class FunctionTest : public NewDeviceTest, public testing::WithParamInterface<StoreEngine> {
 protected:
  static constexpr int kLose = 0;
  static constexpr int kWin = 1;
  static constexpr int kRetire = 2;
  static constexpr int kDay = 24 * 60 * 60;

  FunctionTest();

  // Signs in on the device of that name, registering under it the first time. Gives the player id.
  std::string Become(const std::string& name);

  template <class Response = APIResponse, class Request>
  Response Post(std::string_view command, Request request) {
    request.token = backend::SessionTicket();
    return PostForm(command, json::ToValue(request)).template Read<Response>();
  }

  // The first row of an answer that has to be a success.
  template <class Row>
  static Row First(const RowsResponse<Row>& answer) {
    EXPECT_EQ(answer.result, 0);
    return answer.field.at(0);
  }
  template <class Row>
  static std::string TokenOf(const RowsResponse<Row>& start) {
    return First(start).battle_log.at(0).battle_token;
  }

  APIStageBattleStartRes StartStage(int stage, int difficulty = 1, const std::string& helper = "");
  APIStageBattleEndRes EndStage(const std::string& token, int result, std::vector<int> items = {});
  rows::StageBattleEnd WinStage(int stage, int difficulty = 1);

  // With ' for ".
  void SetServerTable(const std::string& name, const std::string& rows);
  int Number(const std::string& key);
  // The gift box as "TYPE count" texts.
  std::vector<std::string> Gifts();
  // The call is refused with that code and leaves the record as it was.
  void ExpectRefusal(int code, const std::function<int()>& call);

  std::string me_;

 private:
  Reply PostForm(std::string_view command, const json::Value& request);
};
