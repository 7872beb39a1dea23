// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/mission_models.h"
#include "network/records/mission_records.h"
#include "rules/content/mission_function.h"
#include "rules/rule_test.h"

// The four lists, for a player whose counters and taken rewards were never stored.
class RulesMissionsUnstored : public RuleTest {
 protected:
  // Gives all four lists the same three missions, with the completion, ID 9, in the middle. Each
  // list's own order and targets then show in the output.
  RulesMissionsUnstored() {
    for (const char* list :
         {"beginner_mission", "normal_mission", "daily_mission", "weekly_mission"}) {
      SetTable(list, R"({'fields':[{'ID':1,'mission_detail':'login','mission_count':2},
          {'ID':9,'mission_detail':'complete','mission_count':4,'reward_id':7},
          {'ID':2,'mission_detail':'gacha','mission_count':3}]})");
    }
  }

  // Each row as "id:progress/target", with a star once it is received.
  template <class Request>
  std::string Progress(Rule<Request> rule) {
    std::string text;
    // One response type reads all four lists, since the fields used here have the same names in
    // each.
    for (const auto& row : Ask<APIMissionBeginnerRes>(rule).field) {
      text += fmt::format("{}:{}/{}{} ", row.mission_id, row.progress_count, row.mission_count,
                          row.received ? "*" : "");
    }
    return text;
  }
};

// Their uploads do not wait, so a game killed at its first sign-in may lack them.
TEST_F(RulesMissionsUnstored, ListEveryMissionAsUnstarted) {
  // Beginner missions put the completion first and set every target to 1, whatever the table says.
  EXPECT_EQ(Progress(MissionFunction::mission_beginner), "9:0/1 1:0/1 2:0/1 ");
  // Here and in the weekly list the completion moves to the end with a target of 1, and the others
  // keep the table's 2 and 3.
  EXPECT_EQ(Progress(MissionFunction::mission_common), "1:0/2 2:0/3 9:0/1 ");
  // The daily list keeps the table's order, and its completion keeps the target of 4.
  EXPECT_EQ(Progress(MissionFunction::mission_daily), "1:0/2 9:0/4 2:0/3 ");
  EXPECT_EQ(Progress(MissionFunction::mission_weekly), "1:0/2 2:0/3 9:0/1 ");
}

// The same lists for a player whose counters and taken rewards are stored, starting from zero and
// none.
class RulesMissions : public RulesMissionsUnstored {
 protected:
  RulesMissions() {
    Set({{"mission_reward", "{'field':[]}"}});
    Count(0, 0);
  }

  // Sets the totals outright and does not add to them, so a later call must give the new totals.
  void Count(int logins, int draws) {
    Set({{"mission_record", json::Write(MissionRecord{{{{{.login = logins, .gacha = draws}}}}})}});
  }
  // Adds to the rewards already taken and stores the whole list again. The time is fixed at the
  // tests' starting moment, whatever the clock says now.
  void Receive(int id, const std::string& list) {
    taken_.field.push_back({id, list, "2026-04-15 03:00:00"});
    Set({{"mission_reward", json::Write(taken_)}});
  }

  // Kept between calls, because each Receive overwrites the stored record with all of it.
  MissionReward taken_;
};

TEST_F(RulesMissions, BeginnerMissionsNeedOneCountAndLeadWithTheirCompletion) {
  Count(5, 0);
  Receive(9, "BEGINNER_MISSION");
  Receive(2, "NORMAL_MISSION");
  // Progress may exceed the target, as 5/1 shows. Mission 2 was taken from the normal list, so it
  // gets no star here, and the completion shows none yet either.
  EXPECT_EQ(Progress(MissionFunction::mission_beginner), "9:0/1 1:5/1 2:0/1 ");
  // The list's name matches in lower case as well. With mission 2 taken the completion shows its
  // count and its star.
  Receive(2, "beginner_mission");
  EXPECT_EQ(Progress(MissionFunction::mission_beginner), "9:1/1* 1:5/1 2:0/1* ");
  // In the lists' key order, a received row's count under its other name in the same place.
  EXPECT_THAT(Rows(MissionFunction::mission_beginner),
              testing::HasSubstr("{'mission_id':2,'mission_detail':'gacha','reward_type':'',"
                                 "'reward_count':0,'reward_id':0,'desc':'','mission_count':1,"
                                 "'progress':1,'received':true"));

  // A list without a completion row is refused with 12.
  SetTable("beginner_mission", "{'fields':[{'ID':1,'mission_detail':'login'}]}");
  EXPECT_EQ(Code(MissionFunction::mission_beginner), 12);
}

TEST_F(RulesMissions, TheNormalCompletionCarriesItsReward) {
  Count(5, 2);
  // Five logins pass the target of 2, but two draws miss 3, so the completion stays at 0.
  EXPECT_EQ(Progress(MissionFunction::mission_common), "1:5/2 2:2/3 9:0/1 ");
  Count(5, 3);
  Receive(1, "NORMAL_MISSION");
  // Once received, mission 1 shows its target, 2, in place of the 5 logins. Both targets are now
  // met, so the completion shows 1 but has no star until it is taken.
  EXPECT_EQ(Progress(MissionFunction::mission_common), "1:2/2* 2:3/3 9:1/1 ");
  const auto missions = Ask<APIMissionCommonRes>(MissionFunction::mission_common).field;
  EXPECT_EQ(missions.at(0).complete_time, "2026-04-15 03:00:00");
  EXPECT_EQ(missions.at(2).reward_id, 7);
  // Only a received row carries the time of its receipt, after the nine keys of an open row.
  const std::string rows = Rows(MissionFunction::mission_common);
  EXPECT_THAT(rows, testing::HasSubstr("'progress_count':2,'received':true,"
                                       "'complete_time':'2026-04-15 03:00:00'}"));
  EXPECT_THAT(rows, testing::HasSubstr("'progress_count':3,'received':false}"));
  EXPECT_THAT(rows, testing::HasSubstr("'progress_count':1,'received':false}"));
  EXPECT_THAT(rows, testing::Not(testing::HasSubstr("'complete_time':''")));
}

TEST_F(RulesMissions, DailyMissionsTurnOverAtLocalMidnight) {
  // The totals at the day's first listing become its starting point, so 10 logins and 10 draws
  // show as 0.
  Count(10, 10);
  EXPECT_EQ(Progress(MissionFunction::mission_daily), "1:0/2 9:0/4 2:0/3 ");
  // Measured from 10 and 10, these totals show as 2 logins and 1 draw.
  Count(12, 11);
  Receive(1, "DAILY_MISSION");
  MoveTo(DateTime::Utc(2026, 4, 15, 14, 59, 50));
  EXPECT_EQ(Progress(MissionFunction::mission_daily), "1:2/2* 9:0/4 2:1/3 ");
  MoveTo(DateTime::Utc(2026, 4, 15, 15));
  // At midnight the new starting point cannot be stored, yet the list still shows the new day,
  // without yesterday's star.
  FailNext("write_user_data");
  EXPECT_EQ(Progress(MissionFunction::mission_daily), "1:0/2 9:0/4 2:0/3 ");
}

TEST_F(RulesMissions, WeeklyMissionsTurnOverAtMondaysLocalMidnight) {
  // 15 April 2026 is a Wednesday, so the week began on Monday the 13th. This listing also fixes
  // the starting point at zero, before the counters move.
  EXPECT_EQ(
      Ask<APIMissionWeeklyRes>(MissionFunction::mission_weekly).field.at(0).progress_start_time,
      "2026-04-13 00:00:00");
  Count(2, 4);
  Receive(9, "weekly_mission");
  // Ten seconds before Monday's local midnight the old week still counts.
  MoveTo(DateTime::Utc(2026, 4, 19, 14, 59, 50));
  EXPECT_EQ(Progress(MissionFunction::mission_weekly), "1:2/2 2:4/3 9:1/1* ");
  MoveTo(DateTime::Utc(2026, 4, 19, 15));
  // The new week starts from the current totals, and the completion taken last week can be earned
  // again.
  EXPECT_EQ(Progress(MissionFunction::mission_weekly), "1:0/2 2:0/3 9:0/1 ");
}
