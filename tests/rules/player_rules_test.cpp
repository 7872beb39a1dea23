// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/user_info_manager.h"
#include "network/records/growth_records.h"
#include "network/records/master_records.h"
#include "network/records/team_records.h"
#include "rules/content/unit_function.h"
#include "rules/rule_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A player whose second unit was sold, so that ids and positions differ.
class RulesUnits : public RuleTest {
 protected:
  RulesUnits() {
    // Stored ids are 1, 3, 4 and 7. Ids 3 and 4 share unit_id 2, and 99 is a unit_id that the
    // rules below refuse to use.
    Set({{"unit", R"({'field':[{'id':1,'unit_id':1,'level':1},{'id':3,'unit_id':2,'level':1},
                     {'id':4,'unit_id':2,'level':1},{'id':7,'unit_id':99,'level':1}]})"}});
  }

  // Fills slots 1 and 3 and leaves the others at 0, which means empty. The units are given by
  // stored id.
  std::string Edit(int team, std::int64_t first, std::int64_t second = 0, int leader = 1) {
    return Rows(PlayerFunction::player_team_edit, {{}, team, first, 0, second, 0, 0, leader});
  }
  APIPlayerUnitCompositionRes PowerUp(int id, int coins) {
    return Ask<APIPlayerUnitCompositionRes>(PlayerFunction::player_unit_composition,
                                            {{}, id, 0, coins});
  }
};

TEST_F(RulesUnits, AUnitIsKnownByItsStoredId) {
  std::vector<std::int64_t> ids;
  for (const auto& unit : Ask<APIPlayerUnitAllRes>(PlayerFunction::player_unit_all).field)
    ids.push_back(unit.id);
  // The unit with unit_id 99 is listed like the others, although it cannot be used.
  EXPECT_THAT(ids, ElementsAre(1, 3, 4, 7));
  // Each list in its own key order.
  EXPECT_EQ(Rows(UnitFunction::player_unit, {{}, "", {2, 3}}),
            "[{'id':3,'level':1,'unit_id':2,'exp':0,'sc_count':0}]");
  EXPECT_THAT(Rows(PlayerFunction::player_unit_all),
              HasSubstr("{'level':1,'unit_id':2,'exp':0,'sc_count':0,'id':3}"));
  // 2 is a unit_id but not a stored id, so the player does not own it.
  EXPECT_EQ(Edit(1, 2), "1210");
  // The leader is a slot number: 3 points at the unit with id 1. Changing the first team costs
  // nothing.
  EXPECT_EQ(Edit(1, 4, 1, 3), "[{'coin':0,'coin_free':0}]");
  EXPECT_EQ(Rows(PlayerFunction::player_team_all),
            "[{'team_id':1,'slot1':4,'slot2':0,'slot3':1,'slot4':0,'slot5':0,'leader_slot':3}]");
}

TEST_F(RulesUnits, ABadTeamIsRefused) {
  // Taken before the refusals and compared after them, so a partial change by any one of them
  // would show.
  const UserData before = WholeRecord();
  EXPECT_EQ(Edit(0, 1), "1001");
  EXPECT_EQ(Edit(6, 1), "1001");
  // A team has five slots, so a leader in slot 6 is refused.
  EXPECT_EQ(Edit(1, 1, 0, 6), "1001");
  // The same stored unit twice gives 1001, while ids 3 and 4, two copies of one unit, give 1209
  // below.
  EXPECT_EQ(Edit(1, 3, 3), "1001");
  EXPECT_EQ(Edit(1, 7), "1001");
  EXPECT_EQ(Edit(1, -1), "1210");
  EXPECT_EQ(Edit(1, 3, 4), "1209");
  EXPECT_EQ(Code(PlayerFunction::player_profile_unit_id, {{}, 99}), 1001);
  EXPECT_EQ(WholeRecord(), before);
}

TEST_F(RulesUnits, ANewTeamIsBoughtWithPaidCoinsFirst) {
  // 3000 and 1999 make 4999, one short of the price of 5000.
  Set({{"coin", "3000"}, {"coin_free", "1999"}});
  EXPECT_EQ(Edit(2, 1), "1206");
  Set({{"coin_free", "2500"}});
  // The 3000 paid coins go first, then 2000 of the 2500 free ones.
  EXPECT_EQ(Edit(2, 1), "[{'coin':0,'coin_free':500}]");
  // The team is already bought, so changing it again takes no coins.
  EXPECT_EQ(Edit(2, 3), "[{'coin':0,'coin_free':500}]");
  EXPECT_EQ(Ask<APIPlayerTeamAllRes>(PlayerFunction::player_team_all).field.at(1).slot1, 3);
}

TEST_F(RulesUnits, APowerUpTurnsCoinsIntoExperience) {
  Set({{"coin", "300"}, {"coin_free", "20000"}});
  const auto plain = PowerUp(3, 1000).field.at(0);
  EXPECT_EQ(plain.unit_info.at(0).exp, 1000);
  // The 300 paid coins are used up first and 700 free ones follow, so 20000 becomes 19300.
  EXPECT_EQ(plain.player.at(0).coin_free, 19300);
  EXPECT_THAT(eventLogs_,
              ElementsAre("unit_level_log {'unit_id':2,'add':1000,'before':0,'type':'coin'}"));

  // The booster is still running and adds half again to the experience, not to the cost.
  Set({{"booster",
        "{'field':[{'category':'player_unit_exp','expiry_at':'2026-04-16 00:00:00'}]}"}});
  const auto boosted = PowerUp(1, 1000).field.at(0).unit_info.at(0);
  EXPECT_EQ(boosted.exp, 1500);
  EXPECT_EQ(boosted.level, 2);
  // 1001 with the half added is 1501.5, and the fraction is dropped.
  EXPECT_EQ(PowerUp(4, 1001).field.at(0).unit_info.at(0).exp, 1501);
  // Experience stops at 5000, although 6000 coins would bring 9000.
  EXPECT_EQ(PowerUp(4, 6000).field.at(0).unit_info.at(0).exp, 5000);
  // The coins are taken in full even where the experience is cut: 19300 less 1000, 1001 and 6000
  // is 11299.
  EXPECT_EQ(Get("coin_free"), "11299");
}

TEST_F(RulesUnits, ARefusedPowerUpChangesNothing) {
  // With no paid coins, 499 is one short of the 500 asked for below.
  Set({{"coin_free", "499"}});
  const UserData before = WholeRecord();
  EXPECT_EQ(PowerUp(1, -500).result, 1001);
  EXPECT_EQ(PowerUp(1, 500).result, 1206);
  // No stored unit has id 2, and the one with id 7 fails with its own code because of its unit_id.
  EXPECT_EQ(PowerUp(2, 1).result, 1214);
  EXPECT_EQ(PowerUp(7, 1).result, 101);
  EXPECT_EQ(WholeRecord(), before);
}

TEST_F(RulesUnits, ASalePaysTheFirstLevelsPrice) {
  // Level 2 is listed first, so taking the first row for the rarity would pay 9 instead of 70.
  SetTable("unit_sell_price",
           "{'field':[{'rare':3,'level':2,'price':9},{'rare':3,'level':1,'price':70}]}");
  // The sale goes by unit_id: no stored unit has the id 2 here.
  EXPECT_EQ(Code(PlayerFunction::player_unit_sell, {{}, 2}), 0);
  EXPECT_EQ(Code(PlayerFunction::player_unit_sell, {{}, 1}), 204);
  EXPECT_EQ(Code(PlayerFunction::player_unit_sell, {{}, 99}), 1001);
  // Only the first sale paid; the two refusals added nothing.
  EXPECT_EQ(Get("coin_free"), "70");
}

using RulesPlayer = RuleTest;

TEST_F(RulesPlayer, EveryUpgradeStartsAtLevelOneAndCanBeBought) {
  SetTable("upgrade", "{'field':[{'level':1},{'level':2}]}");
  // Nothing is stored yet, and the answer still lists all three kinds at level 1.
  EXPECT_EQ(Rows(PlayerFunction::player_upgrade_level_all),
            "[{'type':'sigen_speed','level':1},{'type':'sigen_max','level':1},{'type':'tower_hp','"
            "level':1}]");
  Set({{"coin", "150"}, {"coin_free", "100"}});
  EXPECT_EQ(Code(PlayerFunction::player_upgrade, {{}, "tower_hp"}), 12) << "at the player's level";

  // Raising the player's level lifts the limit. The kind is accepted in upper case too.
  Set({{"level", "5"}});
  const auto row =
      Ask<APIPlayerUpgradeRes>(PlayerFunction::player_upgrade, {{}, "TOWER_HP"}).field.at(0);
  // The upgrade costs 200: all 150 paid coins and 50 of the 100 free ones.
  EXPECT_EQ(std::tuple(row.level, row.coin, row.coin_free), std::tuple(2, 0, 50));
  // Set fills only the record, so the backend's balance starts at nothing and the cost takes it to
  // minus 200.
  EXPECT_EQ(Await(backend::ReadInventory())->currencies.at("CO"), -200);
  // A purchase writes the levels back with each level before its kind.
  EXPECT_THAT(Get("upgrade"),
              HasSubstr("{'level':1,'type':'sigen_max'},{'level':2,'type':'tower_hp'}"));
  EXPECT_THAT(Rows(PlayerFunction::player_upgrade_level_all), HasSubstr("'tower_hp','level':2"));
  EXPECT_EQ(Code(PlayerFunction::player_upgrade, {{}, "sigen_max"}), 1206);
  // The balances go out as the texts that they are stored as.
  Set({{"coin", "500"}});
  EXPECT_THAT(Rows(PlayerFunction::player_upgrade, {{}, "sigen_max"}),
              HasSubstr("'type':'sigen_max','level':2,'coin':'300','coin_free':'50'}]"));
  // The table ends at level 2, and the code is the same as for the player's own limit.
  EXPECT_EQ(Code(PlayerFunction::player_upgrade, {{}, "tower_hp"}), 12) << "at the table's end";
}

TEST_F(RulesPlayer, StaminaIsWrittenOnlyWhenItHasRecovered) {
  // 2500 seconds restore two hearts at 1200 each and leave 100 towards the next, so 1100 remain.
  // The tolerance allows for the clock running on during the test.
  const auto reference = DateTime::Utc(2026, 4, 15, 3).AddSeconds(-2500).UnixSeconds();
  Set({{"heart", "2"}, {"heart_recharge_time", std::to_string(reference)}});
  const auto stamina = Ask<APIPlayerHeartRes>(PlayerFunction::player_heart).field.at(0);
  EXPECT_EQ(stamina.heart, 4);
  EXPECT_NEAR(stamina.next_recovery_sec, 1100, 2);
  EXPECT_EQ(Get("heart"), "4");
  EXPECT_EQ(Code(PlayerFunction::player_heart), 0);
  // No further heart has recovered since the last call, so nothing is written.
  EXPECT_THAT(writes_, IsEmpty());
  EXPECT_THAT(
      Rows(PlayerFunction::player_heart),
      testing::MatchesRegex("\\[\\{'heart':4,'raid_heart':[0-9]+,'next_recovery_sec':[0-9]+,"
                            "'raid_next_recovery_sec':[0-9]+\\}\\]"))
      << "the counts come first";
}

TEST_F(RulesPlayer, TheCurrenciesFollowTheProfile) {
  // The backend starts with more seals than the profile has, so the balance must be able to go
  // down as well as up.
  Await(backend::AddCurrency("SE", 50));
  UserInfoManager& profile = UserInfoManager::Instance();
  profile.Coin = 200;
  profile.FreeCoin = 1000;
  profile.FreeSeal = 30;
  EXPECT_EQ(Code(PlayerFunction::player_currency), 0);
  // Each balance is a sum: 200 paid and 1000 free coins make 1200.
  EXPECT_EQ(Await(backend::ReadInventory())->currencies,
            (backend::NumberMap{{"CO", 1200}, {"SE", 30}}));
}

TEST_F(RulesPlayer, ListsStartTheirRecordOnceAndSurviveAFailedWrite) {
  // The finder's id is stored, not listed.
  const std::string firstTreasure = "[{'small_treasure':1,'count':10}]";
  // The first answer must not depend on the write, and the record is stored by the next call.
  FailNext("write_user_data");
  EXPECT_EQ(Rows(PlayerFunction::player_treasure_all), firstTreasure);
  EXPECT_EQ(Rows(PlayerFunction::player_treasure_all), firstTreasure);
  EXPECT_EQ(Get("treasure"), "{'field':[{'small_treasure':1,'count':10,'p_id':1}]}");
  EXPECT_EQ(Rows(PlayerFunction::player_stage_clear_info), "[]");

  // The first request stores the starting record with one write; the second finds it and writes
  // nothing.
  for (const std::size_t writes : {1, 0}) {
    EXPECT_EQ(
        Ask<APIVideoCooldownRes>(PlayerFunction::player_video_cooldown).field.at(0).shop_heart,
        "2011-01-01 00:00:00");
    EXPECT_EQ(writes_.size(), writes);
  }
}

TEST_F(RulesPlayer, BoostersTellTheirTimeLeft) {
  // The two dates are written differently, with slashes and with dashes, and both must be read.
  Set({{"booster", R"({'field':[{'category':'A','expiry_at':'2011/12/11 14:03:11'},
                      {'category':'B','expiry_at':'2026-04-15 04:00:00'}]})"}});
  const auto boosters = Ask<APIPlayerActiveBoosterRes>(PlayerFunction::player_active_booster).field;
  // A booster that ran out long ago has 0 seconds left, not a negative number.
  EXPECT_EQ(boosters.at(0).remaining_time, 0);
  EXPECT_NEAR(boosters.at(1).remaining_time, 3600, 3);
  // Listing the boosters also updates the profile, with the expiry of the one still running.
  EXPECT_EQ(UserInfoManager::Instance().boosterExpiry_at_, DateTime(2026, 4, 15, 4));
}
