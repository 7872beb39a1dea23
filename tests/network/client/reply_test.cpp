// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/reply.h"

#include "network/client/backend_service.h"

#include "network/records/player_records.h"
#include "network/shared/response_code.h"
#include "support/engine_test.h"

namespace {

using Heart = APIPlayerHeartRes;
using Execution = backend::Result<backend::FunctionResult>;

// Checks how GetResponse makes one typed reply from two kinds of outcome, a function's result and
// an optional BackendResult. No failure here throws: each comes back as a reply whose result and
// result_message say what went wrong.
class ReplyTest : public EngineTest {};

TEST_F(ReplyTest, AFunctionsAnswerWithoutResultIsASuccess) {
  // The text holds no result member, yet the reply must say SUCCESS, and "7" in quotes must read
  // as the number 7.
  const std::string text = R"({"field":[{"heart":"7"}]})";
  const Heart heart = GetResponse<Heart>(Execution({"player_heart", text}));
  EXPECT_EQ(heart.result, ResponseCode::SUCCESS);
  EXPECT_EQ(heart.field.at(0).heart, 7);
  EXPECT_EQ(heart.json_string, text);
}

TEST_F(ReplyTest, WhatCannotBeReadCarriesItsCode) {
  BackendResult marked;
  marked.Error = "lost";
  BackendResult refused = BackendService::Fail(ResponseCode::NO_COIN);
  // The refusal carries a row as well, to show that a code other than success does not drop the
  // rows.
  refused.AddRow(rows::Stamina{.heart = 3});

  const struct {
    Heart read;
    int result;
    std::string message;
  } cases[] = {
      {GetResponse<Heart>(Execution({"player_heart", "{"})), ResponseCode::NOT_JSON,
       "Exception JsonMapper"},
      {GetResponse<Heart>(Execution(backend::Error{1074, "no ticket"})),
       ResponseCode::NOT_CONNECTION, "Not Connection"},
      {GetResponse<Heart>(std::optional<BackendResult>()), ResponseCode::NOT_CONNECTION,
       "Not Connection"},
      {GetResponse<Heart>(std::optional(marked)), ResponseCode::NOT_CONNECTION, "Not Connection"},
      {GetResponse<Heart>(std::optional(refused)), ResponseCode::NO_COIN, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.read.result, c.result) << c.message;
    EXPECT_EQ(c.read.result_message, c.message);
  }
  // Text that does not parse is still kept as it came.
  EXPECT_EQ(cases[0].read.json_string, "{");
  EXPECT_EQ(cases[4].read.field.at(0).heart, 3);
}

}  // namespace
