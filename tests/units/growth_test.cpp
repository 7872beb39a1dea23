// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/unit_info_manager.h"
#include "framework/catalogue/upgrade_table_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/models/keys.h"
#include "network/models/mission_models.h"
#include "network/models/unit_models.h"
#include "network/shared/template_text.h"
#include "pieces/character_icon_helper.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "support/player_test.h"
#include "units/combine/combine_unit_container.h"
#include "units/combine/combine_unit_main_panel.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/combine/inventory_unit_for_combine.h"
#include "units/detail/unit_info_panel.h"
#include "units/power_up/power_up_unit_main_panel.h"

namespace {

using Ids = std::vector<std::int64_t>;
using Sort = InventoryOrder::INVENTORY_SORT_TYPE;
using enum Define::SceneIndex;

// The player owns one unit of each of the first kinds, with the kind as its unique id. The first
// is in the team, lacks 100 experience and is the one to raise.
class GrowthTest : public PlayerTest {
 protected:
  // Replaces the unit and coin records on the host and loads them, so changes made to client
  // objects must come after it. At least one kind is needed, because the first entry is adjusted.
  void Give(int kinds, int coins) {
    PlayerUnitModel units;
    for (int id = 1; id <= kinds; ++id) units.field.push_back({id, 1, 0, 0, id});
    units.field[0].level = 2;
    // Entry n of the table is the total at which level n ends, so entry 2 less 100 leaves a level
    // 2 unit 100 short of level 3.
    units.field[0].exp = UnitInfoManager::Instance().GetUnitExpTable().at(2) - 100;
    host_->WriteRecord(UserKey::kUnit, json::Write(units));
    host_->WriteRecord(UserKey::kCoinFree, std::to_string(coins));
    LoadProfile();
    // Looked up after LoadProfile, so that the combine scene gets the unit from the profile just
    // loaded.
    GlobalSceneDataManager::Instance().combineMainUnitData = Target();
  }

  // Waits for the Back button and one second more, so that steps after it meet a finished screen.
  void Open(Define::SceneIndex scene) {
    SceneManager::Instance().LoadScene(scene, false);
    Play("until tappable Back\nwait 1");
  }

  void OpenMaterials() {
    Open(COMBINE_UNIT_SCENE);
    Play("tap MaterialTab\nwait 1");
  }

  // Starts the booster on the client alone, counted from the server's time. A test whose server
  // should know the booster too must write the record itself, with the same expiry.
  void StartBooster(int seconds) {
    User().BoosterSec = seconds;
    User().boosterTimeStamp_ = *Await(backend::ReadServerTime());
    User().boosterExpiry_at_ = User().boosterTimeStamp_.AddSeconds(seconds);
  }

  static UserInfoManager& User() { return UserInfoManager::Instance(); }
  // Looks the unit up at each call, so it follows a reloaded profile where a kept pointer might
  // not.
  static UnitDataPtr Target() { return User().GetMyInventoryUnit(1); }
  static CombineUnitSceneManager& Combining() { return CombineUnitSceneManager::Instance(); }
  // Counts the materials chosen at the moment. Like Listed, it needs the combine scene to be
  // loaded.
  static size_t Chosen() {
    return Combining().combineUnitContainer->GetCombineUnitDataList().size();
  }
  static std::string LabelText(const Component& page, std::string_view name) {
    return page.Owner().FindDescendant(name)->Get<UILabel>()->Text();
  }
  static size_t Listed() {
    return Combining().mainPanel->Owner().GetAllInChildren<InventoryUnitForCombine>().size();
  }
};

TEST_F(GrowthTest, TheListsScrollBarComesBackWithTheFourthRow) {
  Give(22, 0);
  Open(UNIT_LIST_SCENE);
  // With 22 units the list starts with a fourth row and its bar. The filter for one type shortens
  // it until the bar goes, and lifting the filter must bring the bar back.
  Play("expect object ScrollBar\nexpect object team_edit_inventory_4_1");
  Play("tap sortbutton\ntap Type1\ntap Apply\nwait 0.1\nexpect not object ScrollBar");
  Play("tap sortbutton\ntap AllTypes\ntap Apply\nwait 0.1\nexpect object ScrollBar");
}

// The unique id of the first unit that a screen's list shows.
std::int64_t FirstListed() {
  for (const Ref<TeamUnitCard>& card : Scene::FindAll<TeamUnitCard>()) {
    const std::string& name = card->Owner().Name();
    // The search also finds cards that stand for team members. Cards of a list are known by their
    // name or, on the combine screen, by their extra component.
    const bool listed = name.starts_with("team_edit_inventory_") ||
                        card->Owner().Get<InventoryUnitForCombine>() != nullptr;
    if (listed && card->Owner().IsActive() && card->GetUnitData()) {
      return card->GetUnitData()->UniqueID;
    }
  }
  // No unit from Give has this id, as those count from 1.
  return 0;
}

// On each list that sorts, choosing the level key in the popup and applying it turns the order
// once: the unit with the most experience comes first, then last, then first again.
TEST_F(GrowthTest, EachChoiceOfASortKeyTurnsTheOrderOnce) {
  struct Screen {
    Define::SceneIndex scene;
    const char* opening;
  };
  const Screen screens[] = {
      {UNIT_LIST_SCENE, ""},
      {COMBINE_UNIT_SCENE, "tap MaterialTab\nwait 1"},
      {TEAM_EDIT_SCENE,
       "until tappable EditTeam\ntap EditTeam\nuntil tappable CloseTeamPanel\nwait 1"}};
  // The fifth of six is at neither end by its id, so it comes first or last through its
  // experience.
  constexpr int kMostExperienced = 5;
  for (const Screen& screen : screens) {
    Give(6, 0);
    // Set on the client after Give, whose loading of the profile would otherwise undo it.
    User().GetMyInventoryUnit(kMostExperienced)->Exp = 1'000'000;
    SceneManager::Instance().LoadScene(screen.scene, false);
    Play("until tappable Back\nwait 1");
    Play(screen.opening);
    Play("until tappable SortPanel/sortbutton");
    std::vector<bool> firstIsMost;
    for (int choice = 0; choice < 3; ++choice) {
      Play("tap SortPanel/sortbutton\nwait 0.3\ntap Sort5\ntap Apply\nwait 0.5");
      firstIsMost.push_back(FirstListed() == kMostExperienced);
    }
    // Neighbouring choices are compared instead of fixed orders, so the order a screen starts with
    // does not matter. A choice that turned the order twice would give two equal results.
    EXPECT_NE(firstIsMost[0], firstIsMost[1]) << static_cast<int>(screen.scene);
    EXPECT_NE(firstIsMost[1], firstIsMost[2]) << static_cast<int>(screen.scene);
  }
}

TEST_F(GrowthTest, ASaleFromTheMiddlePaysOnceAndLeavesTheTeam) {
  Give(5, 0);
  const auto team = host_->ReadRecord(UserKey::kTeam);
  // Held for the whole test, because its rarity is needed for the price after the unit has left
  // the profile.
  const UnitDataPtr sold = User().GetMyInventoryUnit(3);
  Open(UNIT_LIST_SCENE);
  OpenUnitDetails(sold, nullptr, nullptr);
  Play("wait 1\ntap Farewell\nwait 1");
  const auto farewell = DialogManager::Instance().GetDialog<DialogBase>("OwakarePanel");
  // Two clicks with no frame between them, as from a quick double tap. The second must not sell
  // again.
  farewell->OnButtonClick("Yes");
  farewell->OnButtonClick("Yes");
  Play("wait 2");

  EXPECT_EQ(DialogManager::Instance().GetDialogCount(), 0);
  // The player began with no coins, so the total is the price of exactly one sale.
  EXPECT_EQ(User().TotalCoin(), UnitEtcInfoMaster::GetUnitPrice(sold->GetUnitInfo()->rare, 1));
  // Reads the host's state again, so the checks below cover what was stored and not just what the
  // client removed.
  LoadProfile();
  EXPECT_FALSE(User().GetMyInventoryUnit(3));
  // The unit behind the sold one shows that just the one entry was taken out of the middle.
  EXPECT_TRUE(User().GetMyInventoryUnit(4));
  EXPECT_EQ(host_->ReadRecord(UserKey::kTeam), team);
}

TEST_F(GrowthTest, AUnitThatIsNotOwnedHasNoButtons) {
  Give(3, 0);
  // Opened by name, the panel has no owned unit behind it, even though the player owns one of this
  // kind.
  UnitInfoPanel::Open()->SetUnitData(Target()->GetUnitInfo()->name);
  Play("wait 1\nexpect not object Farewell\nexpect not object LevelUp");
}

// Whether owned or not, a special unit shows its own text and never offers to lead.
TEST_F(GrowthTest, ASpecialUnitShowsItsTextAndServesNeitherAsLeaderNorMaterial) {
  Give(3, 1000);
  UnitEtcInfoMaster::AddUnitSpecial(2, {});
  UnitEtcInfoMaster::AddUnitSpecial(3, {});
  const UnitDataPtr special = User().GetMyInventoryUnit(2);
  const std::string detail = special->GetUnitInfo()->detail;
  // An empty detail would make the later search for its beginning meaningless.
  ASSERT_FALSE(detail.empty());

  UnitInfoPanel::Open()->SetUnitData(nullptr, nullptr, special, false, nullptr, nullptr, false);
  Play("wait 1\nexpect object Special\nexpect not object Ordinary");
  Play("expect not object Farewell\nexpect not object LevelUp\nexpect not object MakeLeader");
  Play("tap UnitInfoPanelDlg/Close\nwait 1");

  OpenUnitDetails(special, nullptr, User().GetMyTeam());
  // The cut is made in bytes: nine are three whole characters if the text begins with kana or
  // kanji, which take three bytes each in UTF-8.
  Play("wait 1\nexpect text \"" + detail.substr(0, 9) + "\"\nexpect not object MakeLeader");
  Play("expect tappable LevelUp\ntap UnitInfoPanelDlg/Close\nwait 1");

  OpenMaterials();
  // The unit to raise is not among its own materials, so the first two slots hold the special
  // units 2 and 3.
  Play(
      "tap combine_not_equip_unit_slot_0\nuntil text \"選択できないユニット\" 1\nwait 1\ntap "
      "\"OK\"");
  // Dragging is the second way to choose a material and must be refused like the tap.
  Play("wait 0.5\ndrag combine_not_equip_unit_slot_1 Slot1\nwait 0.5");
  EXPECT_EQ(Chosen(), 0u);
}

TEST_F(GrowthTest, TheChoiceOfLevelsEndsWhereTheCoinsDo) {
  const std::vector<int>& table = UnitInfoManager::Instance().GetUnitExpTable();
  // One coin buys one experience: 100 reach level 3, the width of that level reaches level 4, and
  // one coin is left over.
  Give(2, 100 + table[3] - table[2] + 1);
  Open(COMBINE_UNIT_SCENE);
  // The three taps ask for more levels than the coins pay for, so the choice must stop by itself
  // at level 4.
  Play("tap Up\ntap Up\ntap Up\ntap PowerUp\nwait 1\ntap ConfirmButton");
  Play("until tappable CombineResult\ntap CombineResult\nexpect object CoinsShort");
  EXPECT_EQ(Target()->Level, 4);
  EXPECT_EQ(User().TotalCoin(), 1);
}

TEST_F(GrowthTest, AUnitAtItsCapCannotBeRaised) {
  Give(3, 1000);
  Target()->Level = Target()->LevelCap();
  // The total at which the last level begins, so that level and experience agree.
  Target()->Exp = UnitInfoManager::Instance().GetUnitExpTable().at(Target()->Level - 1);
  Open(COMBINE_UNIT_SCENE);
  Play("expect object LevelMax\nexpect not object PowerUp\nexpect not object Up");
  Play("tap MaterialTab\nwait 1\ntap combine_not_equip_unit_slot_0");
  Play("until text \"レベルがMAXだゾ\"");
  EXPECT_EQ(Chosen(), 0u);

  Play("wait 1\ntap \"OK\"\nwait 0.5");
  OpenUnitDetails(Target(), nullptr, nullptr);
  // The button stays in sight at the cap but takes no tap, unlike PowerUp on the combine screen,
  // which is gone.
  Play("wait 1\nexpect text \"100%\"\nexpect object LevelUp\nexpect not tappable LevelUp");
}

// The list's window is as wide as a screen 640 high, also after the window changes its shape, and
// the combine button is a plain grey until a material is chosen.
TEST_F(GrowthTest, TheMaterialListSpansTheScreenAndTheIdleButtonIsGrey) {
  Give(3, 1000);
  OpenMaterials();
  const Ref<SceneObject> button = Scene::Find("Combine");
  const auto listWidth = [] {
    return Scene::Find("Materials")->GetInParents<UIScrollView>()->Panel().Width();
  };
  // The test window starts at 1136 by 640, so the expected width is 1136.
  EXPECT_FLOAT_EQ(listWidth(), 640.0f * 1136 / 640);
  EXPECT_EQ(button->Get<UISprite>()->tint, (Color{0.5f, 0.5f, 0.5f, 1}));
  // One shape narrower and one wider than the first: 1024 by 768 gives about 853.3 and 2560 by
  // 1080 about 1517.
  for (const auto& [width, height] : {std::pair{1024, 768}, {2560, 1080}}) {
    engine_->Resize(width, height);
    Play("wait 0.1");
    EXPECT_FLOAT_EQ(listWidth(), 640.0f * width / height) << width << "x" << height;
  }
  Play("tap combine_not_equip_unit_slot_0\nwait 0.2");
  EXPECT_EQ(button->Get<UISprite>()->tint, Color::White());
}

// As the currency bar has them.
TEST_F(GrowthTest, CoinAmountsAreGroupedByThousands) {
  Give(3, 12345);
  // A level that lacks 1234 experience.
  const std::vector<int>& table = UnitInfoManager::Instance().GetUnitExpTable();
  // Finds the first level wider than 1234, so that taking 1234 from its end stays inside that
  // level. The price of one level is then 1,234.
  size_t level = 1;
  while (table.at(level) - table.at(level - 1) <= 1234) ++level;
  Target()->Exp = table.at(level) - 1234;
  // The levels 3 and 12 give the 1,500 below, which fits 100 coins for each level of a material.
  User().GetMyInventoryUnit(2)->Level = 3;
  User().GetMyInventoryUnit(3)->Level = 12;
  Open(COMBINE_UNIT_SCENE);
  EXPECT_EQ(LabelText(*Combining().powerupPanel, "Held"), "12,345");
  EXPECT_EQ(LabelText(*Combining().powerupPanel, "Price"), "1,234");

  Play("tap MaterialTab\nwait 1\ntap combine_not_equip_unit_slot_0");
  Play("tap combine_not_equip_unit_slot_1");
  EXPECT_EQ(LabelText(*Combining().mainPanel, "Price"), "1,500");
}

TEST_F(GrowthTest, TheBoosterBuysAHundredExperienceForSixtySeven) {
  Give(2, 67);
  StartBooster(600);
  PlayerActiveBooster booster;
  // The host gets the same expiry as the client, so the server grants the discount too.
  booster.field.push_back({600, User().boosterExpiry_at_, TemplateText::BOOSTER::PLAYER_UNIT_EXP});
  host_->WriteRecord(UserKey::kBooster, json::Write(booster));
  Open(COMBINE_UNIT_SCENE);
  Play("tap PowerUp\nwait 1\ntap ConfirmButton\nuntil object CombineResult");
  EXPECT_EQ(Target()->Level, 3);
  // The 67 coins would not pay the full price of 100, so the purchase depends on the discount.
  EXPECT_EQ(User().TotalCoin(), 0);
}

TEST_F(GrowthTest, ABoosterThatTheServerHasEndedLosesItsDiscount) {
  Give(2, 1000);
  StartBooster(600);
  Open(COMBINE_UNIT_SCENE);
  // The time is cut after its first digit of seconds, because some seconds pass while the scene
  // opens.
  Play("expect text \"67\"\nexpect text \"33個お得だゾ\"\nexpect text \"残り時間  9:5\"");

  // Moves the server 100 seconds past the end of the booster, while the client still holds it to
  // be running.
  host_->MoveServerClock(700);
  Play("tap PowerUp\nwait 1\ntap ConfirmButton\nuntil text \"ペキムの効果が切れたゾ\"");
  // The refused purchase costs nothing, not even the full price. The second one pays all 100.
  EXPECT_EQ(User().TotalCoin(), 1000);
  EXPECT_EQ(User().BoosterSec, 0);
  Play("wait 1\ntap DefaultOk/Ok\nwait 1\ntap PowerUp\nwait 1\ntap ConfirmButton");
  Play("until object CombineResult");
  EXPECT_EQ(User().TotalCoin(), 900);
}

TEST_F(GrowthTest, MaterialsSurviveAReSortThatEndsTheRunningFill) {
  Give(20, 0);
  OpenMaterials();
  Play("tap combine_not_equip_unit_slot_0");
  // The second call comes while the list is still being filled by the first and has to replace
  // that fill without losing the choice.
  Combining().mainPanel->InventoryScrollViewSetting(Sort::LEVEL);
  Combining().mainPanel->InventoryScrollViewSetting(Sort::LEVEL);
  Play("wait 1\nexpect object combine_not_equip_unit_slot_0/Chosen");
  // All but the unit to raise, each once. A fill that was not ended would show as extra entries.
  EXPECT_EQ(Listed(), 19u);

  Play("tap combine_not_equip_unit_slot_0\nexpect not tappable Combine");
  EXPECT_EQ(Chosen(), 0u);
  // Leaving for the coin tab drops the choice, as a second tap on the material does.
  Play("tap combine_not_equip_unit_slot_0\ntap CoinTab\nwait 0.1");
  EXPECT_EQ(Chosen(), 0u);
}

TEST_F(GrowthTest, TiesAmongMaterialsCompareKindsAsText) {
  // Eleven kinds are needed to tell the orders apart: as text 10 and 11 come before 2, as numbers
  // after 9.
  Give(11, 0);
  Ids ids;
  for (const UnitDataPtr& unit : InventoryOrder{Sort::LEVEL}.ArrangeOwnedUnitsByKind()) {
    ids.push_back(unit->UniqueID);
  }
  EXPECT_EQ(ids, (Ids{1, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(GrowthTest, ABrokenChainKeepsOnlyTheMaterialsStillOwned) {
  Give(3, 1000);
  OpenMaterials();
  Play("tap combine_not_equip_unit_slot_0\ntap combine_not_equip_unit_slot_1");
  // The server refuses the second material, which it no longer knows.
  auto units = json::Read<PlayerUnitModel>(host_->ReadRecord(UserKey::kUnit).value());
  // Takes away unit 3, the second material chosen, on the host alone.
  units.field.pop_back();
  host_->WriteRecord(UserKey::kUnit, json::Write(units));
  Play("tap Combine\nuntil dialog NetworkErrorDlg");
  // Drops the failed request, so that it is not sent again during the checks.
  NetworkProcesser::ClearRetryList();
  Play("wait 1\nexpect not object CombineAnimation");

  EXPECT_FALSE(User().GetMyInventoryUnit(2));
  // The first material was used up and paid with 100 coins before the second failed. Unit 3 stays
  // chosen and listed.
  EXPECT_EQ(User().TotalCoin(), 900);
  EXPECT_EQ(Chosen(), 1u);
  EXPECT_EQ(Listed(), 1u);
}

TEST_F(GrowthTest, ASoldMaterialLeavesItsSlot) {
  Give(4, 0);
  OpenMaterials();
  // The long press opens the details and must not count as a second tap, which would take the
  // choice back.
  Play("tap combine_not_equip_unit_slot_0\nhold combine_not_equip_unit_slot_0 1");
  EXPECT_EQ(Chosen(), 1u);
  Play("tap Farewell\nwait 1\ntap OwakarePanel/Yes\nwait 2");
  EXPECT_EQ(Chosen(), 0u);
  EXPECT_EQ(Listed(), 2u);
}

TEST_F(GrowthTest, AnEventRaisesThePreviewAndAPreciousMaterialIsAskedAbout) {
  // Two rows for the same event. The expected factor of 3/2 comes from the 50, neither from the 10
  // nor from a sum of 60.
  SetTitleData("event", R"({"field":[{"id":21,"value":10},{"id":21,"value":50}]})");
  Give(20, 1000);
  OpenMaterials();
  const UnitDataPtr precious = User().GetMyInventoryUnit(20);
  // Brings unit 20, the one added last, to the first slot.
  Combining().mainPanel->InventoryScrollViewSetting(Sort::RECENT);
  Play("wait 1\ntap combine_not_equip_unit_slot_0");
  EXPECT_EQ(Combining().combineUnitContainer->GetCombineUnitExpAll(),
            UnitInfoManager::Instance().GetCompositionExp(precious, 0) * 3 / 2);

  Play("tap Combine\nuntil text \"レア度３以上\"\nwait 1\ntap Yes\nuntil object Skip\nwait 1");
  Play("tap Skip\ntap CombineResult\nwait 7\nexpect not object CombineResult");
  EXPECT_FALSE(User().GetMyInventoryUnit(20));
}

// Both ways of raising a unit count for the missions that ask for power-ups: the coin power-up,
// and a combine, once however many materials it takes.
TEST_F(GrowthTest, ACombineCountsOnceForThePowerUpMissionsAsACoinPowerUpDoes) {
  // Settles first, so that requests still under way can reach the record. Without a record the
  // count is 0.
  const auto counted = [this] {
    Settle();
    const auto record = host_->ReadRecord(UserKey::kMissionRecord);
    return record ? json::Read<MissionRecord>(*record).field.at(0).unit_powerup : 0;
  };
  Give(4, 10000);
  Open(COMBINE_UNIT_SCENE);
  Play("tap PowerUp\nwait 1\ntap ConfirmButton\nuntil tappable CombineResult\ntap CombineResult");
  EXPECT_EQ(counted(), 1);
  Play("tap MaterialTab\nwait 1");
  Play("tap combine_not_equip_unit_slot_0\ntap combine_not_equip_unit_slot_1\ntap Combine");
  Play("keep-tapping Yes Skip until object CombineResult 30");
  EXPECT_EQ(counted(), 2);
  // The second material is gone too, so the single count stands for a combine of two.
  EXPECT_FALSE(User().GetMyInventoryUnit(3));
}

// From a team, the leader button makes another member the leader; on the one who leads it is off.
TEST_F(GrowthTest, TheLeaderButtonIsOffForTheUnitThatLeads) {
  Give(3, 0);
  const TeamDataPtr team = User().GetMyTeam();
  // Unit 2 has to be a member, or there would be nobody to offer the lead to.
  team->SetTeamUnit(1, 2);
  team->UpdateMyTeam();
  const std::pair<int, const char*> cases[] = {{1, "expect not tappable MakeLeader"},
                                               {2, "expect tappable MakeLeader"}};
  for (const auto& [unit, expectation] : cases) {
    // Checked in each round, so that opening and closing the panel cannot have changed the leader
    // unnoticed.
    ASSERT_EQ(team->GetUnit(team->leaderSlotIndex)->UniqueID, 1);
    OpenUnitDetails(User().GetMyInventoryUnit(unit), nullptr, team);
    Play(fmt::format("wait 1\nexpect object MakeLeader\n{}\ntap UnitInfoPanelDlg/Close\nwait 1",
                     expectation));
  }
}

TEST_F(GrowthTest, WithoutABodyPictureAnIconShowsTheBattleFigure) {
  LoadArchiveList();
  // The fallback to the battle figure runs only without a body picture, so the test means nothing
  // if unit 1 has one.
  ASSERT_FALSE(UnitPhoto::GetUnitBodyPhoto(1));
  const Ref<SceneObject> object = SceneObject::Create("Icon");
  const Ref<UITexture> widget = object->Add<UITexture>();
  object->Add<CharacterIconHelper>()->SetTexture(1);
  Play("wait 2");
  EXPECT_TRUE(widget->picture);
}

TEST_F(GrowthTest, AnUpgradeOneCoinShortOffersTheExchange) {
  // One coin less than the price, the closest balance that must still be refused.
  Give(2, UpgradeTableManager::Instance().GetPrice(1) - 1);
  User().Level = 2;
  Open(UPGRADE_SCENE);
  Play("tap SigenMax/Buy\nuntil text \"夢の欠片が足りないゾ\"");
}

TEST_F(GrowthTest, TheProfileCountsTheMonthlyPassInDaysAndHours) {
  // 90,000 seconds are one day and one hour. Below a day the day part is left out, and started
  // hours are dropped: 86,399 gives 23 and 3,599 gives 0.
  for (const auto& [seconds, text] :
       {std::pair{90000, "VIP1日1時間"}, {86399, "VIP23時間"}, {3599, "VIP0時間"}}) {
    User().RemainMonthlyTicketSec = seconds;
    DialogManager::Instance().AddDialog("MyProfileDlg");
    Play(fmt::format("until text \"{}\" 1\nwait 1\ntap Close\nwait 0.1", text));
  }
}

}  // namespace
