// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/stage_info/level_group_controller.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "platform/ui/ui_center_on_child.h"
#include "startup/treasure/big_treasure_item.h"
#include "support/battle_test.h"
#include "support/player_test.h"

namespace {

// The first area's sets are the pieces 1 to 5, 6 to 10 and 11 to 15; the second area's follow.
void WinSet(int firstPiece) {
  // WinSet(6) adds pieces 6 to 10 both to the player's treasures and, as text, to the new marks.
  for (int piece = firstPiece; piece < firstPiece + 5; ++piece) {
    UserInfoManager::Instance().AddTreasure(piece);
    NewMarks(NewMarkManager::TREASURE).AddData(std::to_string(piece));
  }
}

// Tests give the player stages and pieces before Open, which returns once the first area's tabs
// can be tapped.
class TreasureScreen : public PlayerTest {
 protected:
  void Open() {
    SceneManager::Instance().LoadScene(Define::SceneIndex::TREASURE_SCENE, false);
    Play("until tappable Area1/Hard\nwait 1");
  }
};

TEST_F(TreasureScreen, APieceLeadsToAStageBattleWhateverWasFoughtLast) {
  GlobalSceneDataManager& selection = GlobalSceneDataManager::Instance();
  // The raid is a leftover that the move button has to replace; if it stayed, the first
  // expectation below would fail.
  selection.currentBattleType = Define::BattleType::RAID;
  UserInfoManager::Instance().CurrentStage = 3;
  for (const int stage : {1, 2}) {
    UserInfoManager::Instance().AddStageClearInfo(stage, Define::BattleDifficulty::NORMAL);
  }
  Open();
  Play("tap Area1/Hard\ntap Area1/Piece1/MoveButton");
  EXPECT_EQ(selection.currentBattleType, Define::BattleType::STAGE);
  EXPECT_EQ(selection.selectStage, 1);
  EXPECT_EQ(selection.selectDifficulty, 2);
}

// A hard piece's さがす opens its stage, which the lobby shows at the highest difficulty cleared as
// it always does, and the way back comes to the piece's page and tab.
TEST_F(TreasureScreen, ASearchComesBackToItsPageAndTab) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.Level = 30;
  user.CurrentStage = 25;
  // Stages 1 to 24 are cleared on normal only, so normal is what the lobby has to select although
  // the search starts from a hard piece.
  for (int stage = 1; stage < 25; ++stage) {
    user.AddStageClearInfo(stage, Define::BattleDifficulty::NORMAL);
  }
  Open();
  Play("tap Next\nwait 1\ntap Area2/Hard\ntap Area2/Piece1/MoveButton\nuntil scene BattleLobby");
  Play("wait 1");
  EXPECT_EQ(Scene::FindFirst<LevelGroupController>()->GetSelectedDifficult(),
            static_cast<int>(Define::BattleDifficulty::NORMAL));
  Play("expect tappable Hard");
  Play("back-out 3 until scene Treasure\nwait 1");
  EXPECT_EQ(Scene::FindFirst<UICenterOnChild>()->CenteredObject()->Name(), "Area2");
  // Tab 1 is the hard one, tapped before the search.
  EXPECT_EQ(Scene::Find("Area2")->Get<BigTreasureItem>()->ShownTab(), 1);
}

TEST_F(TreasureScreen, ANewSetIsStampedWhenItsTabOrItsPageComesUp) {
  // Pieces 6 to 10 are the first area's second set, behind its hard tab; 16 to 20 are the second
  // area's first set, which shows as soon as its page comes up.
  WinSet(6);
  WinSet(16);
  Open();
  // The first visit to the hard tab starts without a stamp and gains it after a moment. Coming
  // back from the normal tab shows it at once, and the second area stays unstamped until Next
  // brings up its page.
  Play(R"(tap Area1/Hard
          expect not object Area1/Stamp
          until object Area1/Stamp 1
          tap Area1/Normal
          expect not object Area1/Stamp
          tap Area1/Hard
          expect object Area1/Stamp
          expect not object Area2/Stamp
          tap Next
          until object Area2/Stamp 1)");
}

TEST_F(TreasureScreen, LeavingMarksThePiecesOfUnopenedTabsAsSeen) {
  // Pieces 11 to 15 are the first area's third set, whose tab this test doesn't open, so only
  // leaving the screen can clear the mark.
  WinSet(11);
  Open();
  EXPECT_TRUE(NewMarks(NewMarkManager::TREASURE).IsNew());
  Play("tap Back\nuntil scene Lobby");
  EXPECT_FALSE(NewMarks(NewMarkManager::TREASURE).IsNew());
}

using TreasureBonus = BattleTest;

TEST_F(TreasureBonus, ACompleteSetStrengthensTheTeamInBattle) {
  WinSet(1);
  EnterBattle();
  // The catalogue's hp is the value without the bonus, to compare with that of the same unit in
  // battle.
  const int plain = UnitInfoManager::Instance().GetUnitInfo(team_.front())->hp;
  const UnitDataPtr leader = BattleDataController::Instance().GetMyTeamList().front();
  // The bonus is a tenth, rounded down by the integer division: 105 hp would become 105 + 10 =
  // 115.
  EXPECT_EQ(leader->GetUnitInfo()->hp, plain + plain / 10);
}

}  // namespace
