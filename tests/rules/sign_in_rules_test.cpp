// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/models/mission_models.h"
#include "network/records/account_records.h"
#include "rules/rule_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Runs registration and sign-in and compares their codes with what they leave in the stored record
// and in the device's singletons. Tests on RulesRegistration start without a player and register
// one themselves, while those on RulesSignIn start with a player whom RuleTest has registered.
// Lost calls are played with FailNext, which must come just before the rule it is meant for, as it
// counts calls from there.
class RulesRegistration : public NewDeviceTest {
 protected:
  int Register(const std::string& nickname) {
    return Code(PlayerFunction::player_regist, {{}, nickname});
  }
};

TEST_F(RulesRegistration, ANewDeviceIsRefusedThenRegistersAndSignsIn) {
  EXPECT_EQ(Code(PlayerFunction::player_login), 1202);
  EXPECT_THAT(WholeRecord(), IsEmpty());
  EXPECT_EQ(UserInfoManager::Instance().LastLoginTime().Date(), DateTime(2026, 4, 15));

  EXPECT_EQ(Register("トモリ"), 0);
  // The record goes out in pieces of at most ten keys: 10 + 10 + 10 + 8 makes the 38 keys found
  // below, so no key is sent twice.
  EXPECT_THAT(KeysPerWrite(), ElementsAre(10, 10, 10, 8));
  EXPECT_EQ(WholeRecord().size(), 38u);
  const auto friends = Await(backend::ReadFriends());
  ASSERT_EQ(friends->size(), 4u);
  EXPECT_EQ(json::Read<FriendTags>(friends->back().tags.at(0)).friend_type, 2);
  // The refused second name must not replace the first, which the sign-in below reads back.
  EXPECT_EQ(Register("ふたたび"), 1203);

  const auto login = Ask<APIPlayerLoginRes>(PlayerFunction::player_login).field.at(0);
  EXPECT_EQ(login.nick, "トモリ");
  EXPECT_EQ(login.player_id, backend::PlayerId());
  EXPECT_EQ(login.level, 1);
  EXPECT_EQ(login.public_id.size(), 8u);
  EXPECT_EQ(login.booster_remaining_time, 0);
  // With no earlier sign-in by this player, the previous visit reads as 14 April, the day before
  // the clock's date.
  EXPECT_EQ(BackendAuthService::Instance()._lastLogin, DateTime(2026, 4, 14));
  EXPECT_EQ(Ask<APISupportIdRes>(PlayerFunction::support_id).field.at(0).support_id.size(), 16u);
}

TEST_F(RulesRegistration, RefusesForbiddenWordsAndCharacters) {
  SetTable("ng_word", "['abc']");
  // A listed word is refused anywhere inside the name, not only as the whole of it.
  EXPECT_EQ(Register("xabcx"), 1204);
  EXPECT_EQ(Register("a b"), 1204);
  EXPECT_THAT(WholeRecord(), IsEmpty());
  // Upper and lower case differ, so ABC passes although abc is listed.
  EXPECT_EQ(Register("ABC"), 0);
}

TEST_F(RulesRegistration, AFailedFirstWriteIsReportedAndCanBeRepeated) {
  FailNext("write_user_data");
  EXPECT_EQ(Register("トモリ"), 100);
  EXPECT_THAT(WholeRecord(), IsEmpty());
  EXPECT_EQ(Register("トモリ"), 0);
  // Still four friends, so the failed attempt left none behind to be doubled by the repeat.
  EXPECT_EQ(Await(backend::ReadFriends())->size(), 4u);
}

TEST_F(RulesRegistration, SignInFillsInWhatALaterWriteLost) {
  // Only the fourth piece is lost. The first three are stored, so registration still answers 0,
  // and the gap shows only in the record.
  FailNext("write_user_data", 4);
  EXPECT_EQ(Register("トモリ"), 0);
  EXPECT_EQ(Get("gift"), "(missing)");

  EXPECT_EQ(Code(PlayerFunction::player_login), 0);
  EXPECT_EQ(Get("gift"), "{'field':[]}");
  // The row filled in has an expiry long past, which leaves no booster time running.
  EXPECT_EQ(Get("booster"),
            "{'field':[{'category':'PLAYER_UNIT_EXP','expiry_at':'2011/12/11 14:03:11'}]}");
}

using RulesSignIn = RuleTest;

TEST_F(RulesSignIn, ReportsTheTimeLeftAndThePreviousVisit) {
  // Midnight makes the remainders easy to check: the ticket ends at 01:00, 3600 seconds on, and
  // the booster at 00:10, 600 seconds on. The tolerance of one second allows for the clock running
  // during the call.
  MoveTo(DateTime::Utc(2026, 4, 16, 0, 0, 0));
  Set({{"last_login", "2026-04-10 01:02:03"},
       {"monthly_ticket_expiry_at", "2026-04-16 01:00:00"},
       {"booster",
        "{'field':[{'category':'PLAYER_UNIT_EXP','expiry_at':'2026/04/16 00:10:00'}]}"}});
  const auto login = Ask<APIPlayerLoginRes>(PlayerFunction::player_login).field.at(0);
  EXPECT_NEAR(login.monthly_ticket_remaining_time, 3600, 1);
  EXPECT_NEAR(login.booster_remaining_time, 600, 1);
  EXPECT_EQ(BackendAuthService::Instance()._lastLogin, DateTime(2026, 4, 10, 1, 2, 3));
  // Sign-in overwrites the stored time, so the previous visit checked above has to be taken from
  // the record first.
  EXPECT_EQ(Get("last_login"), "2026-04-16 00:00:00");
}

TEST_F(RulesSignIn, WhatItCannotUseReadsAsALostConnection) {
  for (const char* call : {"sign_in", "read_server_time", "write_user_data", "read_title_data"}) {
    // Each failure is used up by one sign-in, so the next round starts afresh.
    FailNext(call);
    EXPECT_EQ(Code(PlayerFunction::player_login), 12) << call;
  }
  // Here no call fails; a stored date that cannot be parsed is enough for the same code.
  Set({{"last_login", "yesterday"}});
  EXPECT_EQ(Code(PlayerFunction::player_login), 12);
}

TEST_F(RulesSignIn, StartsTheMissionCountersAndRenewsOnlyStaleSnapshots) {
  ASSERT_EQ(Code(PlayerFunction::player_login), 0);
  EXPECT_EQ(Get("mission_reward"), "{'field':[]}");
  MissionRecordManager::Instance().OnEnemyKnockdownIncrease(7);
  MissionRecordManager::Instance().OnLoginIncrease();
  Settle();

  // From Wednesday 15 April to this Sunday the day has changed but the week has not. The daily
  // snapshot is therefore renewed with the total of 7, while the weekly one keeps its 0.
  MoveTo(DateTime::Utc(2026, 4, 19, 12));  // Sunday evening
  ASSERT_EQ(Code(PlayerFunction::player_login), 0);
  const UserData record = WholeRecord();
  EXPECT_EQ(ReadModel<MissionRecord>(record).field.at(0).login, 1);
  EXPECT_EQ(ReadModel<DailyRecord>(record).field.at(0).enemyunit_knockdown, 7);
  EXPECT_EQ(ReadModel<WeeklyRecord>(record).field.at(0).enemyunit_knockdown, 0);
}

TEST_F(RulesSignIn, AnswersStoredNumbersAsTextsInTheRowsOrder) {
  Set({{"coin", "120"}});
  // The expression must match the whole answer, so an added, missing or moved key fails the test.
  // Stored numbers come quoted, but the two remaining times, which are worked out at sign-in, come
  // as bare numbers.
  EXPECT_THAT(
      Rows(PlayerFunction::player_login),
      testing::MatchesRegex(
          "\\[\\{'player_id':'[^']+','level':'1','exp':'0','coin':'120','coin_free':'[0-9]+',"
          "'ios_seal':'[0-9]+','ios_seal_free':'[0-9]+','android_seal':'[0-9]+',"
          "'android_seal_free':'[0-9]+','stage_id':'[0-9]+','profile_unit_id':'[0-9]+',"
          "'monthly_ticket_expiry_at':'[^']*','clear_ticket':'[0-9]+','tutorial_step':'[0-9]+',"
          "'booster':'.*','nick':'[^']+','monthly_ticket_remaining_time':0,"
          "'booster_remaining_time':0,'public_id':'[0-9a-f]+'\\}\\]"));
}
