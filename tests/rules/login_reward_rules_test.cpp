// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/gift_models.h"
#include "network/records/gift_records.h"
#include "platform/time/device_clock.h"
#include "rules/rule_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Covers gifts that come with signing in: the weekly daily bonus, login events, and the list that
// holds them until they expire. A bonus or event adds gifts to the player's record, and gift_all
// lists them and drops those that are too old. The tests move the clock across local midnights,
// week ends and expiry limits, with a zone nine hours ahead of UTC.
class RulesLoginRewards : public RuleTest {
 protected:
  RulesLoginRewards() {
    // The set runs through April 2026. Only its first two slots name a reward: 10 coins, then 3 of
    // item 2.
    SetTable("daily_bonus", R"({'field':[{'start_date':'2026-04-01 00:00:00',
        'end_date':'2026-05-01 00:00:00','reward_type_1':'COIN','reward_count_1':10,
        'reward_type_2':'ITEM','reward_id_2':2,'reward_count_2':3}]})");
    // Rewards refer to these texts by msg_key; a daily gift's title is "daily".
    SetTable("message", R"({'field':[{'msg_key':'daily_bonus','message':'daily'},
        {'msg_key':'hello','message':'welcome'}]})");
  }

  // The number of slots taken, or the code of a refusal.
  int TakeBonus() {
    const auto answer = Ask<APIPlayerDailyBonusRes>(PlayerFunction::player_daily_bonus);
    if (answer.IsError()) return answer.result;
    int taken = 0;
    // Each taken slot adds 1, so the sum over the seven slots is the number of days taken.
    for (int slot = 1; slot <= 7; ++slot) taken += answer.field.at(0).IsTaken(slot);
    return taken;
  }
  std::vector<rows::ListedGift> Gifts() {
    return Ask<APIGiftAllRes>(PlayerFunction::gift_all).field;
  }
};

TEST_F(RulesLoginRewards, TheDailyBonusPaysOncePerLocalDay) {
  EXPECT_EQ(TakeBonus(), 1);
  EXPECT_THAT(eventLogs_, ElementsAre(StartsWith("present_log {'action':'add','type':'COIN'"),
                                      StartsWith("daily_bonus_log {'player_id':")));
  // The week is stored with its dates before its days.
  EXPECT_THAT(Get("daily_bonus"),
              testing::MatchesRegex("\\{'field':\\[\\{'expiry_at':'[^']+',"
                                    "'last_reward_at':'[^']+','reward_1':1,.*"));
  // Ten seconds before local midnight it is still the same day, and the bonus is refused with
  // 1216.
  MoveTo(DateTime::Utc(2026, 4, 15, 14, 59, 50));
  EXPECT_EQ(TakeBonus(), 1216);
  MoveTo(DateTime::Utc(2026, 4, 15, 15));
  // The failed write must not use up the day: the next try takes the second slot instead of
  // getting 1216.
  FailNext("write_user_data");
  EXPECT_EQ(TakeBonus(), 100);
  EXPECT_EQ(TakeBonus(), 2);

  const auto gifts = Gifts();
  // Exactly two gifts show that the failed try left none behind. An assertion, because the lines
  // below index both.
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(std::tuple(gifts[0].id, gifts[0].title, gifts[0].count), std::tuple(0, "daily", 10));
  EXPECT_EQ(std::tuple(gifts[1].id, gifts[1].type, gifts[1].type_id), std::tuple(1, "ITEM", 2));
  EXPECT_THAT(
      Rows(PlayerFunction::gift_all),
      StartsWith("[{'count':10,'title':'daily','type_id':0,'id':0,'type':'COIN','message':"));
}

// Sunday fills slot 1 and the next Saturday slot 7. The Sunday after that still belongs to the
// same week, so the count stays at 7, and Monday starts again at 1.
TEST_F(RulesLoginRewards, AWeekOpenedOnSundayHasAnEighthDayWithoutAGift) {
  const DateTime sunday = DateTime::Utc(2026, 4, 19, 3);
  std::vector<int> taken;
  for (int day = 0; day < 9; ++day) {
    MoveTo(sunday.AddDays(day));
    taken.push_back(TakeBonus());
  }
  EXPECT_THAT(taken, ElementsAre(1, 2, 3, 4, 5, 6, 7, 7, 1));
  // Nine days gave eight gifts. They are read from the record because gift_all would drop the
  // first, by now eight days old.
  EXPECT_EQ(ReadModel<Gift>(WholeRecord()).field.size(), 8u);
}

TEST_F(RulesLoginRewards, TheCalendarNeedsARunningSet) {
  const auto week = Ask<APIDailyBonusAllRes>(PlayerFunction::daily_bonus_all).field.at(0);
  // Time left is given in seconds; four whole days are the 345600 expected below.
  EXPECT_EQ(week.remaining_time, 4 * 86400);
  EXPECT_EQ(week.RewardOf(2).count, 3);
  EXPECT_THAT(Rows(PlayerFunction::daily_bonus_all),
              StartsWith("[{'remaining_time':345600,'reward_type_1':'COIN',"));
  // One second after the set's end date neither the calendar nor the bonus has a set to use.
  MoveTo(DateTime::Utc(2026, 5, 1, 0, 0, 1));
  EXPECT_EQ(Code(PlayerFunction::daily_bonus_all), 12);
  EXPECT_EQ(TakeBonus(), 12);
}

TEST_F(RulesLoginRewards, ALoginEventPaysOnceWhateverItsDates) {
  // The end date lies long past and the event still pays, so only an earlier payment stops it.
  SetTable("login_event", R"({'field':[{'event_key':'a','msg_key':'hello','reward_type':'SEAL',
      'reward_count':5,'end_date':'2001-01-01 00:00:00'}]})");
  // The stored gift has id 41, so the new one must get 42 rather than an id counted from the
  // list's length.
  Set({{"gift", "{'field':[{'id':41,'type':'COIN','created_at':'2026-04-15 00:00:00'}]}"}});
  EXPECT_EQ(Rows(PlayerFunction::particular_login_reward),
            "[{'message':'welcome','reward_type':'SEAL','reward_id':0,'reward_count':5}]");
  EXPECT_EQ(Rows(PlayerFunction::particular_login_reward), "[]");
  EXPECT_EQ(Gifts().at(1).id, 42);
}

TEST_F(RulesLoginRewards, GiftsStaySevenDaysAndMailThirty) {
  // Seen from 03:00 UTC on 15 April, gift 1 is seven days and an hour old and goes, while gift 2
  // is an hour short of seven days and shows 6. Mail 3 is 29 days old and stays. Mail 4 has no
  // date and goes. The lower-case type counts as mail too.
  Set({{"gift", R"({'field':[{'id':1,'type':'COIN','created_at':'2026-04-08 02:00:00'},
      {'id':2,'type':'COIN','created_at':'2026-04-08 04:00:00'},
      {'id':3,'type':'mail','created_at':'2026-03-17T00:00:00Z'},{'id':4,'type':'MAIL'}]})"}});
  std::vector<std::pair<int, int>> ages;
  for (const auto& gift : Gifts()) ages.emplace_back(gift.id, gift.receive_date);
  EXPECT_THAT(ages, ElementsAre(std::pair(2, 6), std::pair(3, 29)));
  // One log for each of the two dropped gifts. The second listing logs nothing, so the removal was
  // stored.
  EXPECT_EQ(eventLogs_.size(), 2u);
  EXPECT_EQ(Gifts().size(), 2u);
  EXPECT_THAT(eventLogs_, IsEmpty());
}

// The device's zone is nine hours ahead, which must neither age the gift nor keep it longer.
TEST_F(RulesLoginRewards, ALoginEventsGiftAgesFromTheMomentItArrived) {
  SetTable("login_event", R"({'field':[{'event_key':'a','msg_key':'hello','reward_type':'COIN',
      'reward_count':5}]})");
  Rows(PlayerFunction::particular_login_reward);
  // The logged time is local: 03:00 UTC is 12:00 there.
  EXPECT_THAT(eventLogs_, ElementsAre(testing::HasSubstr("'created_at':'2026-04-15 12:00:00'")));

  const DateTime granted = DeviceClock::UtcNow();
  // Nine hours are 0.375 days. Wrongly added, they would expire the gift at 6.99 days; wrongly
  // subtracted, they would keep it at 7.01 and show 0 instead of 1 at 1.01.
  const std::vector<std::pair<double, std::vector<int>>> ages = {
      {1.01, {1}}, {6.99, {6}}, {7.01, {}}};
  for (const auto& [days, expected] : ages) {
    MoveTo(granted.AddDays(days));
    std::vector<int> listed;
    for (const auto& gift : Gifts()) listed.push_back(gift.receive_date);
    EXPECT_EQ(listed, expected) << days << " days on";
  }
}
