// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_sprite.h"
#include "support/player_test.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/detail/unit_info_panel.h"
#include "units/team/inventory_col_object.h"
#include "units/team/team_edit_inventory_unit_item.h"
#include "units/team/team_edit_main_panel.h"
#include "units/team/team_edit_player_team_item.h"
#include "units/team/team_edit_queue.h"
#include "units/team/team_edit_scene_manager.h"
#include "units/team/team_setting_buttons.h"
#include "units/team/team_setting_panel.h"

namespace {

using Ids = std::vector<std::int64_t>;
using Sort = InventoryOrder::INVENTORY_SORT_TYPE;

// The player owns one unit of each of the kinds 1 to 20, with the kind as its unique id.
class TeamEditTest : public PlayerTest {
 protected:
  static constexpr int kOwnedUnits = 20;

  // The records must be written before LoadProfile, which takes the player's state from them. A
  // record written to the host later changes the server's side alone, which the purchase tests use
  // to make the two disagree.
  void Give(std::vector<rows::Team> teams, int coins = 0) {
    PlayerUnitModel units;
    for (int id = 1; id <= kOwnedUnits; ++id) units.field.push_back({id, 1, 0, 0, id});
    PlayerTeamModel stored;
    stored.field = std::move(teams);
    host_->WriteRecord(UserKey::kUnit, json::Write(units));
    host_->WriteRecord(UserKey::kTeam, json::Write(stored));
    host_->WriteRecord(UserKey::kCoinFree, std::to_string(coins));
    LoadProfile();
  }

  void OpenScreen() {
    SceneManager::Instance().LoadScene(Define::SceneIndex::TEAM_EDIT_SCENE, false);
    Play("until tappable EditTeam");
  }

  void OpenEditor() {
    OpenScreen();
    Play("tap EditTeam\nuntil tappable CloseTeamPanel\nwait 0.3");
    // Card counts on the order that this pair of calls leaves, with ids ascending. Choosing a sort
    // again turns its direction round, so dropping one call would make Card name the wrong units.
    Editor().InventoryScrollViewSetting(Sort::RECENT);
    Editor().InventoryScrollViewSetting(Sort::RECENT);
    Play("wait 0.3");
  }

  // Plays a second first so that requests under way can reach the host, then reads the host's
  // record and not the client's copy. Each call therefore moves the game on, which matters to
  // checks placed before or after it.
  std::vector<rows::Team> StoredTeams() {
    Play("wait 1");
    return json::Read<PlayerTeamModel>(host_->ReadRecord(UserKey::kTeam).value()).field;
  }

  // In the editor as OpenEditor sorts it.
  static std::string Card(int id) {
    // Two units share a column, and both numbers count from 1: unit 4 is column 2, row 2, and unit
    // 5 is column 3, row 1.
    return fmt::format("team_edit_inventory_{}_{}", (id + 1) / 2, 2 - id % 2);
  }

  static Ids Arranged(const InventoryOrder& order) {
    Ids ids;
    for (const UnitDataPtr& unit : order.ArrangeOwnedUnits()) ids.push_back(unit->UniqueID);
    return ids;
  }

  static UserInfoManager& User() { return UserInfoManager::Instance(); }
  // Editor, Page and Main reach through the team edit scene's manager, so they may be used only
  // while that scene is loaded.
  static TeamSettingPanel& Editor() { return *TeamEditSceneManager::Instance().teamSettingPanel; }
  static TeamEditPlayerTeamItem& Page(int index) {
    return *Main().Owner().GetAllInChildren<TeamEditPlayerTeamItem>().at(index);
  }
  static TeamEditMainPanel& Main() { return *TeamEditSceneManager::Instance().teamEditmainPanel; }
};

TEST_F(TeamEditTest, BuildingAPageKeepsTheUnitsBehindAnEmptySlot) {
  // A 0 is an empty slot. The stored leader slot counts from 1 and the one in memory from 0, so 5
  // here is read back as 4.
  Give({{1, 5, {0, 1, 0, 2, 3}}});
  OpenScreen();
  EXPECT_EQ(User().GetMyTeam()->myTeamUnitListByUniqueId, (Ids{0, 1, 0, 2, 3}));
  EXPECT_EQ(User().GetMyTeam()->leaderSlotIndex, 4);
  Play("expect object lobby_unit_teamIndex_0_slot_4/LeaderMark");
}

TEST_F(TeamEditTest, TheLeaderFollowsASwapAndPassesOnWhenRemoved) {
  Give({{1, 1, {1, 0, 2, 0, 3}}});
  OpenEditor();
  // Slot 1 is empty, so the swap just moves unit 1 there, and the leader index goes with it from 0
  // to 1.
  Play("drag team_edit_slot_0 team_edit_slot_1");
  EXPECT_EQ(User().GetMyTeam()->leaderSlotIndex, 1);

  // Dropping the unit outside the slots removes it. The lead passes to unit 3 in the last slot,
  // not to unit 2, and is stored as slot 5; the profile unit follows it.
  Play("drag team_edit_slot_1 Hint\ntap CloseTeamPanel");
  EXPECT_EQ(StoredTeams()[0].slot, (Ids{0, 0, 2, 0, 3}));
  EXPECT_EQ(StoredTeams()[0].leader_slot, 5);
  EXPECT_EQ(host_->ReadRecord(UserKey::kProfileUnitId), "3");
}

TEST_F(TeamEditTest, RefusesUnitsThatCannotJoinAndTapsInQuickSuccession) {
  Give({{1, 1, {1, 2, 0, 0, 0}}});
  // Unit 3 becomes a second unit of kind 1, which clashes with unit 1 in the team, and kind 4 is
  // marked special. Both are set up before the editor builds its cards.
  User().GetMyInventoryUnit(3)->UnitId = 1;
  UnitEtcInfoMaster::AddUnitSpecial(4, {});
  OpenEditor();
  const std::pair<int, const char*> refusals[] = {
      {1, "グループに編成済み"}, {3, "同じお仲間を２人以上"}, {4, "選択できないユニット"}};
  for (const auto& [id, message] : refusals) {
    // The dialog has to be closed, and the pause after it has to pass, before the next card is
    // tapped, since taps in quick succession are ignored.
    Play(fmt::format("tap {}\nuntil text \"{}\" 1\nwait 1\ntap \"OK\"\nwait 1", Card(id), message));
  }

  // With slot 1 chosen, unit 3 would stand beside unit 1 of the same kind, so its card is marked
  // as not selectable. With slot 0 chosen it replaces unit 1 and is allowed.
  Play("tap team_edit_slot_1");
  EXPECT_EQ(Scene::Find(Card(3) + "/Overlay")->Get<UISprite>()->SpriteName(), "text_select_no");
  Play("tap team_edit_slot_1\ntap team_edit_slot_0");
  // No wait separates these taps, so the second is dropped and unit 5 does not join.
  Play(fmt::format("tap {}\ntap {}", Card(3), Card(5)));
  EXPECT_EQ(User().GetMyTeam()->myTeamUnitListByUniqueId, (Ids{3, 2, 0, 0, 0}));
  EXPECT_EQ(User().GetMyTeam()->leaderSlotIndex, 0);
}

TEST_F(TeamEditTest, SortsWithTiesByIdAndFiltersByType) {
  Give({{1, 1, {1, 0, 0, 0, 0}}});
  User().GetMyInventoryUnit(7)->Exp = 5;
  InventoryOrder order;
  order.Choose(Sort::LEVEL, InventoryOrder::FILTER_ALL, true);
  EXPECT_EQ(Arranged(order)[0], 7);
  EXPECT_EQ(Arranged(order)[1], 1);
  // The same choice again reverses the levels but not the ties: unit 7 goes last, while the rest
  // still start from id 1 and not from 20.
  order.Choose(Sort::LEVEL, InventoryOrder::FILTER_ALL, true);
  EXPECT_EQ(Arranged(order).front(), 1);
  EXPECT_EQ(Arranged(order).back(), 7);

  order.Choose(Sort::LEVEL, InventoryOrder::SPEED, false);
  // Without this, an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(Arranged(order).empty());
  for (const UnitDataPtr& unit : order.ArrangeOwnedUnits()) EXPECT_EQ(unit->GetUnitInfo()->type, 3);
}

TEST_F(TeamEditTest, ARebuildShowsEachUnitOnceAndANewMarkOnlyOnce) {
  Give({{1, 1, {1, 0, 0, 0, 0}}});
  OpenEditor();
  EXPECT_EQ(std::ssize(Editor().Owner().GetAllInChildren<TeamEditInventoryUnitItem>(true)),
            kOwnedUnits);

  NewMarks(NewMarkManager::UNIT).ClearData();
  NewMarks(NewMarkManager::UNIT).AddData("2");
  Editor().UpdateInventoryScrollView();
  Play("wait 0.1\nexpect object " + Card(2) + "/NewMark");
  // The first rebuild used up the mark, so the second finds none to show.
  Editor().UpdateInventoryScrollView();
  Play("wait 0.1\nexpect not object NewMark");
}

// The tutorial finds units by column and row; a remove button takes the first row.
TEST_F(TeamEditTest, AColumnNamesItsUnitsByTheirRows) {
  Give({{1, 1, {1, 0, 0, 0, 0}}});
  OpenEditor();
  const Ref<SceneObject> column =
      Instantiate(Resources().LoadTemplate("Team/InventoryColumn"), Editor().Owner());
  column->Get<InventoryColObject>()->InitInventoryCol(0, &Editor(), {User().GetMyInventoryUnit(2)},
                                                      true);
  ASSERT_EQ(column->ChildCount(), InventoryColObject::MAX_ROW_COUNT);
  EXPECT_TRUE(column->Children()[0]->Get<TeamEditHazusuButton>());
  EXPECT_EQ(column->Children()[1]->Name(), "team_edit_inventory_1_2");
}

TEST_F(TeamEditTest, ReopeningCancelsThePendingClose) {
  Give({{1, 1, {1, 0, 0, 0, 0}}});
  OpenEditor();
  // The wait is shorter than the delay of the close, so the panel is reopened while that is still
  // pending. The full second afterwards gives a close that was not cancelled time to take effect.
  Play("tap CloseTeamPanel\nwait 0.1");
  Editor().OpenPanel(true);
  Play("wait 1\nexpect tappable " + Card(2));
}

TEST_F(TeamEditTest, OverlappingSendsLoseNothing) {
  Give({{1, 1, {1, 0, 0, 0, 0}}}, 5000);
  PlayerTeamData bought;
  bought.teamId = 2;
  // The purchase of team 2 and the edit of team 1 are sent with no time played between them. Both
  // must arrive, and the 5000 coins are spent once.
  TeamEditQueue::Send(TeamEditQueue::RequestFor(bought), false);
  User().GetMyTeam()->SetTeamUnit(1, 9);
  TeamEditQueue::Send(TeamEditQueue::RequestFor(*User().GetMyTeam()), false);

  ASSERT_EQ(StoredTeams().size(), 2u);
  EXPECT_EQ(StoredTeams()[0].slot, (Ids{1, 9, 0, 0, 0}));
  EXPECT_EQ(User().TotalCoin(), 0);
}

TEST_F(TeamEditTest, TheQueueOutlivesTheScreenThatStartedIt) {
  Give({{1, 1, {1, 0, 0, 0, 0}}}, 5000);
  OpenScreen();
  Play("tap Groups/2\nwait 1\ntap UnlockTeam\nwait 0.5\ntap Yes");
  // Before the purchase is answered the player is in the lobby, which edits the first team.
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
  User().GetMyTeam(0)->SetTeamUnit(1, 9);
  TeamEditQueue::Send(TeamEditQueue::RequestFor(*User().GetMyTeam(0)), false);

  ASSERT_EQ(StoredTeams().size(), 2u);
  EXPECT_EQ(StoredTeams()[0].slot, (Ids{1, 9, 0, 0, 0}));
  EXPECT_EQ(User().TotalCoin(), 0);
}

// The chosen team changes while the leader change is on its way; the profile shows what the
// server has.
TEST_F(TeamEditTest, ALeaderChangeStoresTheProfileUnitItSent) {
  Give({{1, 1, {1, 2, 0, 0, 0}}, {2, 1, {5, 6, 0, 0, 0}}});
  OpenUnitDetails(User().GetMyInventoryUnit(2), nullptr, User().GetMyTeam(0));
  Play("until tappable MakeLeader\nwait 1\ntap MakeLeader");
  // Polls in small steps, for at most 120 times 0.02 or 2.4 seconds, to stop soon after the server
  // has stored the change and before the client has handled the answer.
  for (int frame = 0; frame < 120 && host_->ReadRecord(UserKey::kProfileUnitId) != "2"; ++frame) {
    Play("wait 0.02");
  }
  ASSERT_EQ(host_->ReadRecord(UserKey::kProfileUnitId), "2");
  // Team 2 is led by unit 5. A profile unit taken from the chosen team when the answer comes would
  // be 5, not the 2 that was sent.
  User().SetMyTeamIndex(1);
  Play("wait 1");
  EXPECT_EQ(User().ProfileUnitId, 2);
  EXPECT_EQ(User().GetMyTeam(0)->leaderSlotIndex, 1);
}

// The forced save calls back after each team; the power-up is still entered once.
TEST_F(TeamEditTest, APowerUpAfterEditingTwoTeamsSavesBothAndLoadsItsSceneOnce) {
  Give({{1, 1, {1, 0, 0, 0, 0}}, {2, 1, {5, 0, 0, 0, 0}}});
  OpenScreen();
  for (const auto& [page, added] : {std::pair{0, 2}, {1, 6}}) {
    const UnitDataPtr first = Page(page).GetCurrentUnitList()[0];
    // Changes the pages directly, without the editor, so both teams hold unsaved edits when the
    // power-up is tapped.
    Page(page).ShowTeam({first, User().GetMyInventoryUnit(added), nullptr, nullptr, nullptr}, 0);
  }
  OpenUnitDetails(User().GetMyInventoryUnit(1), nullptr, User().GetMyTeam(0));
  Play("until tappable LevelUp\nwait 1\ntap LevelUp\nuntil scene CombineUnitScene\nwait 0.1");
  const Ref<CombineUnitSceneManager> combine = CombineUnitSceneManager::Existing();
  ASSERT_TRUE(combine);
  Play("wait 2");
  // Loading the scene a second time would destroy this manager and empty the reference. It would
  // also make the combine scene the previous one, which the next check rules out.
  EXPECT_TRUE(combine);
  EXPECT_EQ(SceneManager::Instance().prevSceneIndex_, Define::SceneIndex::TEAM_EDIT_SCENE);
  EXPECT_EQ(StoredTeams()[0].slot, (Ids{1, 2, 0, 0, 0}));
  EXPECT_EQ(StoredTeams()[1].slot, (Ids{5, 6, 0, 0, 0}));
}

TEST_F(TeamEditTest, ARefusedPurchaseIsUndoneUntilARetrySucceeds) {
  Give({{1, 1, {1, 0, 0, 0, 0}}}, 5000);
  // The profile is already loaded, so the client still counts 5000 coins and offers the purchase,
  // while the server has none and refuses it.
  host_->WriteRecord(UserKey::kCoinFree, "0");
  OpenScreen();
  Play("tap Groups/2\nwait 1\ntap UnlockTeam\nwait 0.5\ntap Yes\nuntil dialog NetworkErrorDlg");
  EXPECT_EQ(User().TeamCapacity, 1);

  host_->WriteRecord(UserKey::kCoinFree, "5000");
  Play("wait 0.5\ntap NetworkErrorDlg/Retry\nuntil tappable EditTeam");
  EXPECT_EQ(User().TeamCapacity, 2);
  EXPECT_EQ(StoredTeams().size(), 2u);
}

TEST_F(TeamEditTest, ThePlayerCanLeaveAfterGivingUpAPurchase) {
  Give({{1, 1, {1, 0, 0, 0, 0}}}, 5000);
  host_->WriteRecord(UserKey::kCoinFree, "0");
  OpenScreen();
  Play("tap Groups/2\nwait 1\ntap UnlockTeam\nwait 0.5\ntap Yes\nuntil dialog NetworkErrorDlg");
  Play("wait 0.5\ntap NetworkErrorDlg/Cancel\nuntil tappable UnlockTeam");
  // Goes back to the first group, which the player owns, before leaving. The count then shows that
  // no trace of the abandoned team stays behind.
  Play("tap Groups/1\nwait 1\ntap Back\nuntil scene Lobby");
  EXPECT_EQ(User().GetMyTeamCount(), 1);
}

TEST_F(TeamEditTest, AForcedSaveKeepsTheEditsOfAnOpenEditor) {
  Give({{1, 1, {1, 0, 0, 0, 0}}});
  OpenEditor();
  // Unit 2 is added and the editor closed; unit 3 is added after reopening, and the editor stays
  // open. The forced save has to store both.
  Play("tap " + Card(2) + "\nwait 1\ntap CloseTeamPanel\nwait 1");
  Play("tap EditTeam\nwait 1\ntap " + Card(3));

  int calls = 0;
  Main().ForceTeamSave([&] { ++calls; });
  // The callback does not run inside ForceTeamSave. It comes while StoredTeams plays its second,
  // so the count of 1 can be checked only after that call.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(StoredTeams()[0].slot, (Ids{1, 2, 3, 0, 0}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(User().GetMyTeamCount(), 1);
}

}  // namespace
