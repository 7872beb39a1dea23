// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>

#include "network/records/account_records.h"
#include "network/records/friend_records.h"
#include "network/records/function_records.h"
#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"
#include "server/functions/function_test.h"
#include "server/server.h"

using FunctionsAccount = FunctionTest;

// Plays the account functions against a local server: moving a record to another device with its
// support pair, locking after wrong passwords, removal, news during maintenance, and the limits on
// event logs. A test starts as the player whose id is me_, and SignInAs or Become changes who
// makes the calls that follow, so their order matters. Code and Rows give the result of a call,
// while ActAs looks at the server's rows directly, past the functions under test.
TEST_P(FunctionsAccount, ThePairMovesTheRecordToAnUnregisteredDevice) {
  Set({{"coin_free", "123"}});
  const rows::SupportLogin pair = First(Ask<APISupportInfoRes>(PlayerFunction::support_info));
  SignInAs("new device");
  EXPECT_EQ(Code(PlayerFunction::preview_migration, {{}, pair.support_id, "00000000"}), 1201);
  EXPECT_EQ(Code(PlayerFunction::migration, {{}, pair.support_id, ""}), 1201);
  const auto preview = First(Ask<APIPreviewMigrationRes>(PlayerFunction::preview_migration,
                                                         {{}, pair.support_id, pair.support_pwd}));
  EXPECT_EQ(preview.nick, "あかり");
  EXPECT_EQ(preview.coin_free, 123);
  EXPECT_EQ(preview.platform, "ANDROID");

  EXPECT_EQ(Code(PlayerFunction::migration, {{}, pair.support_id, pair.support_pwd, "new device"}),
            0);
  EXPECT_EQ(SignInAs("new device").player_id, me_);
  EXPECT_FALSE(SignInAs("あかり").user_data.contains("nickname"));
}

// Guessing is turned away with the answer that a wrong password gets, also for the right one.
TEST_P(FunctionsAccount, WrongPasswordsTurnTheTransferIdAwayForAWhile) {
  using server::TryLimit;
  const rows::SupportLogin pair = First(Ask<APISupportInfoRes>(PlayerFunction::support_info));
  SignInAs("new device");
  const auto preview = [&](const std::string& password) {
    return Rows(PlayerFunction::preview_migration, {{}, pair.support_id, password});
  };
  // Stops one failure short of the limit, so the right password must still work on the next line.
  for (int i = 1; i < TryLimit::kFailuresAllowed; ++i) EXPECT_EQ(preview("00000000"), "1201");
  EXPECT_NE(preview(pair.support_pwd), "1201");
  // Now the full number of failures, which locks the id. The last of them answers just like the
  // others, so the lock doesn't show.
  for (int i = 0; i < TryLimit::kFailuresAllowed; ++i) EXPECT_EQ(preview("00000000"), "1201");

  EXPECT_EQ(preview(pair.support_pwd), "1201");
  EXPECT_EQ(Code(PlayerFunction::migration, {{}, pair.support_id, pair.support_pwd, "new device"}),
            1201);
  // Goes to 30 seconds before the lock ends, where the right password is still refused. The 60
  // seconds below then lead to 30 seconds past the end, which also shows that a try during the
  // lock does not prolong it.
  host_->MoveBothClocks(TryLimit::kLockMinutes * 60 - 30);
  EXPECT_EQ(preview(pair.support_pwd), "1201");
  host_->MoveBothClocks(60);
  EXPECT_EQ(Code(PlayerFunction::migration, {{}, pair.support_id, pair.support_pwd, "new device"}),
            0);
}

TEST_P(FunctionsAccount, ARemovedPlayerIsGoneForEverybodyButCanStillUnlink) {
  Become("ほたる");
  // Made while the player still exists, so that the removal has a request from somebody else to
  // deal with.
  EXPECT_EQ(Code(FriendFunction::friend_request, {{}, me_, APIFriendRequestReq::ID}), 0);
  Become("あかり");
  EXPECT_EQ(Code(PlayerFunction::player_remove), 0);
  EXPECT_EQ(WholeRecord(), UserData());
  EXPECT_EQ(StartStage(1).result, 1202);
  // Only the record is gone; the device's link to it is a separate thing and can still be cut.
  EXPECT_TRUE(Await(backend::UnlinkDevice("あかり")));
  Become("ほたる");
  EXPECT_EQ(Ask<APIFriendAllRes>(FriendFunction::friend_all).field.size(), 4u);
}

TEST_P(FunctionsAccount, VisibleNewsReachesAnUnregisteredPlayerDuringMaintenance) {
  // Only the first row is both visible and running today: the second has view 0, and the third
  // ended in 2001.
  SetServerTable("news", R"({'code':'shown','view':1,'start_at':'2000-01-01','end_at':'2999-01-01'},
      {'code':'hidden','view':0,'start_at':'2000-01-01','end_at':'2999-01-01'},
      {'code':'over','view':1,'start_at':'2000-01-01','end_at':'2001-01-01'})");
  SetServerTable("unit_special", "{'unit_id':9}");
  SignInAs("new device");
  EXPECT_EQ(First(Post<APIUnitSpecialAllRes>(APICommand::UNIT_SPECIAL_ALL, APIUnitSpecialAllReq{}))
                .unit_id,
            9);
  host_->SetMaintenance(true);
  const auto news = GetResponse<APIGetNewsRes>(Await(backend::ExecuteFunction("get_news")));
  // Asserted before the first element is read.
  ASSERT_EQ(news.field.size(), 1u);
  EXPECT_EQ(news.field[0].code, "shown");
  host_->SetMaintenance(false);
  EXPECT_EQ(First(Ask<APIGetNewsRes>(EventFunction::get_news)).code, "shown");
}

TEST_P(FunctionsAccount, EventLogsAreAlwaysTakenAndOnlyTheLatestKept) {
  // Fifty more than are kept, so the oldest must make room.
  const std::vector<std::string> bodies(250, "{}");
  EXPECT_EQ(Code(PlayerFunction::update_event_log_list, {{}, "unit_comp_log", bodies, bodies}), 0);
  // A device without a registered player gets the same success code for its log.
  SignInAs("new device");
  EXPECT_EQ(Code(PlayerFunction::update_event_log), 0);
  host_->LocalServer().ActAs(me_, [](server::Context& context) {
    EXPECT_EQ(context.Shared<json::Value>("event_log").All().size(), 200u);
  });
}

// One player could otherwise keep 200 entries of a whole request each, some 50 MB.
TEST_P(FunctionsAccount, AnEventLogEntryBeyondItsSizeIsRefusedWithTheRestOfItsCall) {
  // Counts the rows as the server stores them, so a partly written list would show.
  const auto logged = [&] {
    std::size_t count = 0;
    host_->LocalServer().ActAs(me_, [&](server::Context& context) {
      count = context.Shared<json::Value>("event_log").All().size();
    });
    return count;
  };
  // These two lengths lie on either side of the size limit for an entry.
  const std::string fits(4000, 'x');
  const std::string beyond(5000, 'x');
  // The entry that is too large comes last, so a server that wrote while it checked would already
  // have stored the two before it.
  const parameters::UpdateEventLogList list = {"unit_comp_log", {}, {"{}", fits, beyond}};
  EXPECT_EQ(
      Await(backend::ExecuteFunction("update_event_log_list", json::Write(list))).Failure().code,
      backend::kTooLarge);
  EXPECT_EQ(logged(), 0u);

  const auto logOne = [&](const std::string& body) {
    const parameters::UpdateEventLog entry = {"movie_log", body, body};
    return Await(backend::ExecuteFunction("update_event_log", json::Write(entry)));
  };
  EXPECT_EQ(logOne(beyond).Failure().code, backend::kTooLarge);
  EXPECT_TRUE(logOne(fits));
  // One row, from the entry that fits; the refused one before it left nothing.
  EXPECT_EQ(logged(), 1u);
}

// Each entry is a write, and 40,000 of them held every other player's call for most of a second;
// all but the last were written over at once.
TEST_P(FunctionsAccount, AListOfEventLogsWritesOnlyTheEntriesThatItKeeps) {
  std::vector<std::string> bodies;
  // Each body is its own index, so the rows that remain tell which entries were kept.
  for (int i = 0; i < 15'000; ++i) bodies.push_back(std::to_string(i));
  EXPECT_EQ(Code(PlayerFunction::update_event_log_list, {{}, "unit_comp_log", {}, bodies}), 0);
  host_->LocalServer().ActAs(me_, [](server::Context& context) {
    std::set<int> kept;
    for (const json::Value& entry : context.Shared<json::Value>("event_log").All())
      kept.insert(std::stoi(entry.Find("body")->AsString()));
    ASSERT_EQ(kept.size(), 200u);
    // Of the indexes 0 to 14,999 the last 200 stay, so the lowest is 15,000 - 200 = 14,800. The
    // set would also shrink if an entry were stored twice.
    EXPECT_EQ(*kept.begin(), 14'800);
    // Asking for the next number shows how many were used. After 200 writes it is 201; writing the
    // whole list first would have brought it to 15,001.
    EXPECT_EQ(context.NextNumber(context.Caller().Id() + "/event_log"), 201) << "writes made";
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, FunctionsAccount, kBothEngines,
                         testing::PrintToStringParamName());
