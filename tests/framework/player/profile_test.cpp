// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/catalogue_fill.h"
#include "framework/catalogue/collection_manager.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/define.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "platform/wire/backend_calls.h"
#include "platform/wire/http.h"
#include "support/player_test.h"

namespace {

// Changes the player's profile and checks what follows on the property bar, in dialogs, in
// requests and in what outlasts a restart. Tests that need the running game call ShowBar first and
// then drive it with scripts, while the growth and fill tests call the code directly. A restart is
// played by destroying a manager's owner, after which the next Instance() call builds a new one
// from stored data.
class Profile : public PlayerTest {
 protected:
  // The profile's clocks run only once the game has left its start-up scenes.
  void ShowBar() {
    SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
    Play("wait 0.5");
    Scene::Load("Fixture/Bar");
    Play("wait 0.5");
  }

  // Gives the copies ids from 900 upwards, so they stay distinct entries that share one UnitId.
  // Nothing is merged here; the caller does that with MergeUnit.
  void GainCopies(const PlayerUnitData& unit, int count) {
    for (int i = 0; i < count; ++i) {
      user_.AddUnit(std::make_shared<PlayerUnitData>(900 + i, unit.UnitId, 0, 1, 0), true);
    }
  }

  // Bound when the test is set up. After a test has destroyed the manager's owner, it must go
  // through Instance() again, because this reference still names the old object.
  UserInfoManager& user_ = UserInfoManager::Instance();
};

TEST_F(Profile, TheBarCountsStaminaDownAndTheServerAgrees) {
  // Places the start of the recharge so far back that 8 seconds are left until the next heart.
  const DateTime spent =
      DeviceClock::UtcNow() - TimeSpan::FromSeconds(Define::Constants::HEART_CHARGE_SECOND - 8);
  // The values go into the server's record first and reach the profile through LoadProfile, so
  // both sides start from the same clock.
  Play("record heart 4\nrecord heart_recharge_time " + std::to_string(spent.UnixSeconds()));
  LoadProfile();
  ShowBar();
  int checks = 0;
  // Set after the profile and the bar have loaded, so that their own reads are not counted. The
  // condition adds 1 for a user data read that asks for heart_recharge_time.
  Network::Get().onSend = [&](const wire::Request& request) {
    checks += request.target.ends_with("read_user_data") &&
              request.body.find("heart_recharge_time") != std::string::npos;
  };
  // With 3 seconds left the heart must not have been granted yet. The wait of 8 below then passes
  // zero with time to spare for the server's answer.
  Play("until text \"0:03\" 7");
  EXPECT_EQ(user_.Heart, 4);

  Play("wait 8\nexpect record heart 5");
  EXPECT_EQ(user_.Heart, 5);
  // One check at zero is enough; a higher number would mean that the bar keeps asking.
  EXPECT_EQ(checks, 1);
}

TEST_F(Profile, TheBarShowsAPriceAsPaidAndSwapsItsStamina) {
  user_.FreeCoin = 1'234'567;
  ShowBar();
  PropertyManager& bar = PropertyManager::Instance();
  // Changes only the number on show: 1,234,567 - 1,000 = 1,233,567. The profile keeps its coins,
  // which is why the full sum is back after the stamina swap.
  bar.CoinSubtraction(1000);
  Play("until text \"1,233,567\" 1");

  bar.ChangeHeart(PropertyManager::RAID_HEART);
  Play("wait 0.2\nexpect object RaidStamina\nexpect not object Stamina\nexpect text \"1,234,567\"");
}

// The first counter's right edge is at the anchor, and each further one stands a gap to the left.
TEST_F(Profile, TheBarPlacesItsCountersFromTheRightInAFixedOrder) {
  ShowBar();
  PropertyManager& bar = PropertyManager::Instance();
  const auto positions = [] {
    std::map<std::string, float> xs;
    for (const Ref<SceneObject>& counter :
         Scene::FindByTag("Property")->FindChild("Anchors")->Children()) {
      // Instances carry a "(Clone)" suffix, which is cut so that the keys are plain counter names.
      xs[ReplaceAll(counter->Name(), "(Clone)", "")] = counter->LocalPosition().x;
    }
    return xs;
  };
  // The pause after clearing lets the old counters go, as otherwise they could still be among the
  // children that positions() reads.
  const auto placed = [&](int flags) {
    bar.ClearDisplay();
    Play("wait 0.1");
    bar.ShowSetting(flags);
    return positions();
  };
  using enum PropertyManager::Display;
  using Xs = std::map<std::string, float>;
  // Stones 160 wide, coins 206, stamina 240, tickets 104, with gaps of 20.
  EXPECT_EQ(placed(COIN | SEAL | HEART), (Xs{{"Stones", -80}, {"Coins", -283}, {"Stamina", -526}}));
  // Positions are centres, reckoned from the right edge at 0. Tickets sit at -104 / 2 = -52, and
  // stones at -(104 + 20 + 80) = -204. In the row above, coins come to -(160 + 20 + 103) = -283.
  // The order of the flags has no influence.
  EXPECT_EQ(placed(CLEAR_TICKET | SEAL), (Xs{{"Tickets", -52}, {"Stones", -204}}));
  // Without stamina on show there is nothing to swap.
  bar.ChangeHeart(RAID_HEART);
  Play("wait 0.1");
  EXPECT_EQ(positions(), (Xs{{"Tickets", -52}, {"Stones", -204}}));
}

TEST_F(Profile, CopiesRaiseTheOwnedUnitAndBeyondTheLimitBecomeCoins) {
  ShowBar();
  const std::size_t owned = user_.GetAllUnitList().size();
  // A shared pointer to the owned unit, so the count raised by the merge can be read from it
  // afterwards.
  const UnitDataPtr unit = user_.GetAllUnitList().begin()->second;
  const int coins = user_.TotalCoin();

  // Two copies more than the limit: the unit takes MAX_SC_COUNT of them and the other two turn
  // into coins.
  GainCopies(*unit, TemplateText::MAX_SC_COUNT + 2);
  user_.MergeUnit(false, "gift", true);
  // The dialogs come one after the other: the coin panel opens only when the grown units have been
  // left.
  Play("wait 1\nexpect dialog PowerResultsDlg\nexpect text \"+50\"\ntap PowerResultsDlg/Close");
  Play("wait 1\nexpect dialog EvolveToCoinPanel\nexpect text \"× 2\"\ntap Ok");
  Play("wait 1\nexpect not dialog EvolveToCoinPanel");

  // The copies are used up whether they raised the unit or became coins, so the list is as long as
  // before.
  EXPECT_EQ(user_.GetAllUnitList().size(), owned);
  EXPECT_EQ(unit->SpecialComposeCount, TemplateText::MAX_SC_COUNT);
  EXPECT_EQ(user_.TotalCoin() - coins,
            2 * ScCommValuse::UnitChangePrice(unit->GetUnitInfo()->rare));
}

TEST_F(Profile, ATapOnTheGrownUnitsLeavesThemOnce) {
  ShowBar();
  const UnitDataPtr unit = user_.GetAllUnitList().begin()->second;
  // One copy beyond the limit makes the coin panel follow, which gives the tap a visible effect to
  // check.
  GainCopies(*unit, TemplateText::MAX_SC_COUNT + 1);
  user_.MergeUnit(false, "gift", true);
  Play("wait 1\ntap PowerResultsDlg/ScrollView\nwait 1\nexpect not dialog PowerResultsDlg");
  // A single Ok must clear the coin panel. Had the tap left the grown units twice, a second panel
  // could remain.
  Play("expect dialog EvolveToCoinPanel\ntap Ok\nwait 1\nexpect not dialog EvolveToCoinPanel");
}

TEST_F(Profile, TheChosenTeamIsRememberedUnlessTheAccountLacksIt) {
  const auto restart = [] {
    // Destroying the owner drops the index held in memory, so the value returned has to come from
    // storage.
    UserInfoManager::Instance().Owner().DestroyImmediately();
    return UserInfoManager::Instance().currentEquipTeamIndex;
  };
  // Adds a second team, so that index 1 is valid when it is chosen.
  user_.AddMyTeam(user_.GetMyTeam());
  user_.SetMyTeamIndex(1);
  EXPECT_EQ(restart(), 1);

  // The reloaded account has no second team, so the remembered index 1 no longer fits and the
  // choice falls back to 0.
  LoadProfile();
  EXPECT_EQ(UserInfoManager::Instance().currentEquipTeamIndex, 0);
}

TEST_F(Profile, MarksSurviveARestartAlsoRightAfterRegistering) {
  NewMarkManager::Instance().DeleteAllNewMarkData();
  // KeepOnly makes both ids known and new; IdentifyData then takes away only the newness of
  // "seen".
  NewMarks(NewMarkManager::GIFT).KeepOnly({"seen", "unseen"});
  NewMarks(NewMarkManager::GIFT).IdentifyData("seen");
  // Pausing the app gives the marks their chance to be stored before the manager is destroyed.
  Play("pause\nresume");

  NewMarkManager::Instance().Owner().DestroyImmediately();
  EXPECT_TRUE(NewMarks(NewMarkManager::GIFT).IsNewById("unseen"));
  // An identified id has to stay known, or the next KeepOnly with it would mark it as new again.
  EXPECT_TRUE(NewMarks(NewMarkManager::GIFT).IsContainId("seen"));
  EXPECT_FALSE(NewMarks(NewMarkManager::GIFT).IsNewById("seen"));
}

// What the tutorial hands out, or a second find of the same thing, counts for no mission.
TEST_F(Profile, OnlyNewFindsAfterTheTutorialCountForMissions) {
  int counts = 0;
  Network::Get().onSend = [&counts](const wire::Request& request) {
    counts += request.target.ends_with(backend::calls::WriteUserData::kName) &&
              request.body.find("mission_record") != std::string::npos;
  };
  // One step short of the end still counts as tutorial. The finds are recorded and the treasure
  // gets its mark, but no mission request may go out.
  user_.TutorialStep = Define::Constants::TUTORIAL_END_STEP - 1;
  user_.AddUnitCollection(9001);
  user_.AddTreasure(9001);
  Play("wait 0.5");
  EXPECT_EQ(counts, 0);
  EXPECT_TRUE(NewMarks(NewMarkManager::TREASURE).IsNewById("9001"));

  user_.TutorialStep = Define::Constants::TUTORIAL_END_STEP;
  // Clears the mark from the tutorial, so that a wrong second mark for 9001 would be noticed
  // below.
  NewMarks(NewMarkManager::TREASURE).IdentifyData("9001");
  user_.AddUnitCollection(9001);
  user_.AddTreasure(9001);
  user_.AddUnitCollection(9002);
  user_.AddTreasure(9002);
  Play("wait 0.5");
  // Only 9002 is new, once as a unit and once as a treasure, which makes two requests. The
  // repeated 9001 adds none.
  EXPECT_EQ(counts, 2);
  EXPECT_FALSE(NewMarks(NewMarkManager::TREASURE).IsNewById("9001"));
  EXPECT_TRUE(NewMarks(NewMarkManager::TREASURE).IsNewById("9002"));
  EXPECT_EQ(user_.GetTreasureList().back(), 9002);
}

TEST_F(Profile, StatsGrowWithLevelAndCopies) {
  // A growth of 1 acts as one percent per level: level 25 gives 1000 × 25 / 100 = 250 attack.
  // Sigen grows from its minimum by the levels after the first: 100 + (300 - 100) × 24 / 100 =
  // 148.
  UnitEtcInfoMaster::AddGrowType(99, 1);
  UnitInfo master;
  master.grow_type = 99;
  master.max_level = 50;
  master.attack_power = 1000;
  master.min_sigen = 100;
  master.max_sigen = 300;
  UnitInfoForBattle stats(master);

  stats.SetUserData(25, 0);
  EXPECT_EQ(stats.GetAttackPower(), 250);
  EXPECT_EQ(stats.GetSigen(), 148);
  stats.SetUserData(50, 2);
  // Level 50 gives 500, and the percentage for two copies is taken of that, so each percent is
  // worth 5.
  EXPECT_EQ(stats.GetAttackPower(), 500 + 5 * UnitInfoManager::Instance().GetScStatusUpPercent(2));
  // At level 0 the catalogue's full 1000 holds, without growth or copies, and the buff of -0.25
  // brings it to 750.
  stats.SetUserData(0, 2);
  stats.SetBuffAttackPower(-0.25f);
  EXPECT_EQ(stats.GetAttackPower(), 750);
}

// A refill after the account has been removed or moved must not keep the old account's marks.
TEST_F(Profile, CollectionRewardMarksAreThoseOfTheLastFill) {
  // Builds a server answer that differs only in its reward_result entries. Doubled braces are
  // literal ones for fmt, and the single pair takes the flags.
  const auto book = [](std::string_view flags) {
    return json::Read<APICollectionAllRes>(fmt::format(
        R"({{"result":0,"field":[{{"collection":[{{"id":9001,"title":"夜","unit_ids":"101,102"}},
           {{"id":9002,"title":"月","unit_ids":"103"}}],"reward_result":[{}],"unit_list":[]}}]}})",
        flags));
  };
  CollectionManager& collections = CollectionManager::Instance();
  CatalogueFill::Collections(
      book(R"({"collection_id":9001,"reward":1},{"collection_id":9002,"reward":0})"));
  EXPECT_TRUE(collections.IsRecvReward(9001));
  EXPECT_FALSE(collections.IsRecvReward(9002));

  // This answer has no entry for 9001, which must then count as not received instead of keeping
  // its flag from the first fill.
  CatalogueFill::Collections(book(R"({"collection_id":9002,"reward":1})"));
  EXPECT_FALSE(collections.IsRecvReward(9001));
  EXPECT_TRUE(collections.IsRecvReward(9002));
  // unit_ids arrives as one comma-separated text and is split into numbers.
  EXPECT_EQ(collections.GetCollection(9001)->unitList_, (std::vector<int>{101, 102}));
}

// Only the server's own lower-case names count, and a tip set without entries is left out, so the
// lobby takes no empty set for one with tips.
TEST_F(Profile, UpgradeLevelsAndTipsTakeOnlyWhatTheServerNames) {
  const int speed = static_cast<int>(Define::PlayerUpgradeType::SIGEN_SPEED);
  // A level set beforehand tells an ignored entry from an applied one: the upper-case SIGEN_SPEED
  // would make it 7, so it must still be 1.
  user_.SetUpgradeLevel(speed, 1);
  ProfileFill::UpgradeLevels(json::Read<APIPlayerUpgradeLevelAllRes>(
      R"({"result":0,"field":[{"type":"sigen_max","level":4},{"type":"SIGEN_SPEED","level":7},
         {"type":"max_count","level":9},{"type":"tower_hp","level":3}]})"));
  EXPECT_EQ(user_.GetUpgradeLevel(static_cast<int>(Define::PlayerUpgradeType::SIGEN_MAX)), 4);
  EXPECT_EQ(user_.GetUpgradeLevel(static_cast<int>(Define::PlayerUpgradeType::TOWER_HP)), 3);
  EXPECT_EQ(user_.GetUpgradeLevel(speed), 1);

  // The number in the field's name becomes the key: tip1 is stored under 1, while the empty tip2
  // must leave no key 2.
  ProfileFill::Tips(json::Read<APITipAllRes>(
      R"({"result":0,"field":[{"tip1":[{"ID":1,"desc":"ランタンを灯そう"}],"tip2":[]}]})"));
  EXPECT_TRUE(user_.tip.contains(1));
  EXPECT_FALSE(user_.tip.contains(2));
}

}  // namespace
