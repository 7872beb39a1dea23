// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/function_test.h"

#include "platform/text/strings.h"
#include "server/server.h"

// Prepares a local server for the function tests and signs players in to it. The shipped tables
// and the built-in functions are put in place before the first Become, because registering a
// player is itself a server function. Later calls act for whoever Become signed in last, while me_
// keeps あかり's id. Battle helpers pass the token of a start on to its end, and posted forms are
// waited for until their answer arrives.
FunctionTest::FunctionTest() {
  server::Server& server = host_->LocalServer();
  server.AllTables() = server::Tables(ContentFolder());
  server.Functions() = server::Registry::BuiltIn();
  me_ = Become("あかり");
}

std::string FunctionTest::Become(const std::string& name) {
  const backend::Session session = SignInAs(name);
  // A nickname marks a registered player, so a later Become leaves the record as the test has set
  // it.
  if (!session.user_data.contains(UserKey::kNickname)) {
    EXPECT_EQ(Code(PlayerFunction::player_regist, {{}, name}), 0);
    Set({{"tutorial_step", "85"}});
  }
  return session.player_id;
}

APIStageBattleStartRes FunctionTest::StartStage(int stage, int difficulty,
                                                const std::string& helper) {
  return Ask<APIStageBattleStartRes>(StageFunction::stage_battle_start,
                                     {{}, stage, 1, difficulty, helper});
}

APIStageBattleEndRes FunctionTest::EndStage(const std::string& token, int result,
                                            std::vector<int> items) {
  return Ask<APIStageBattleEndRes>(StageFunction::stage_battle_end, {{}, result, token, items});
}

rows::StageBattleEnd FunctionTest::WinStage(int stage, int difficulty) {
  // The hearts are refilled first, so a test can win as many stages as it likes.
  Set({{"heart", "5"}});
  return First(EndStage(TokenOf(StartStage(stage, difficulty)), kWin));
}

void FunctionTest::SetServerTable(const std::string& name, const std::string& rows) {
  // Every apostrophe becomes a quotation mark, so the rows cannot contain one as text.
  const std::string text = ReplaceAll("{'field':[" + rows + "]}", "'", "\"");
  host_->LocalServer().AllTables().Set(server::TableKind::kServer, name, text);
}

int FunctionTest::Number(const std::string& key) {
  return std::stoi(Get(key));
}

std::vector<std::string> FunctionTest::Gifts() {
  std::vector<std::string> gifts;
  const auto box = Ask<APIGiftAllRes>(PlayerFunction::gift_all);
  for (const rows::ListedGift& gift : box.field)
    gifts.push_back(gift.type + " " + std::to_string(gift.count));
  return gifts;
}

void FunctionTest::ExpectRefusal(int code, const std::function<int()>& call) {
  // Both readings are of the signed-in player, so the call must not switch players.
  const UserData before = WholeRecord();
  EXPECT_EQ(call(), code);
  EXPECT_EQ(ChangedEntries(before, WholeRecord()), UserData()) << "after " << code;
}

Reply FunctionTest::PostForm(std::string_view command, const json::Value& request) {
  std::optional<Reply> reply;
  AKConnection& connection = AKRequest::Create(command, AKRequest::CreateParams(request));
  connection.OnResponse.push_back(
      [&](const WebRequest& answered) { reply = Reply::From(answered); });
  connection.Send(/*bShowLoading=*/false);
  // The callback writes to a local variable, so the method has to wait here for the answer. If
  // none comes, the check fails and an empty Reply is returned.
  EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
  return reply.value_or(Reply());
}
