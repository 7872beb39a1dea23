// SPDX-License-Identifier: GPL-3.0-or-later
// An answer to a battle's end that comes after the game has gone back to the title.

#include <gmock/gmock.h>

#include "battle/flow/game_manager.h"
#include "support/battle_test.h"

namespace {

struct LateEnd {
  std::string name;
  Define::BattleType type;
  bool retire;  // else the battle is won
};

class LateBattleEndTest : public BattleTest, public ::testing::WithParamInterface<LateEnd> {
 protected:
  // Until the server has the end, whose answer is still to come.
  void EndBattle() {
    GetParam().retire ? GameManager::Instance().Exit(true) : FellTower(Enemies());
    ASSERT_TRUE(RunUntil([this] { return !Sent("battle_end").empty(); }));
  }
};

// The player has answered a dialog that leads back to the title, as after an expired session,
// while the answer to the end was on its way: on the backend road and on the old.
TEST_P(LateBattleEndTest, ClearsTheRequestAndLoadsNoSceneOverTheTitle) {
  EnterBattle(GetParam().type);
  EndBattle();
  NetworkProcesser::MoveTopMsgboxCallback("Ok");
  Settle();
  Play("wait 3\nexpect scene Title\nexpect not dialog NetworkErrorDlg");
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, LateBattleEndTest,
                         ::testing::Values(LateEnd{"StageWon", Define::BattleType::STAGE, false},
                                           LateEnd{"StageRetired", Define::BattleType::STAGE, true},
                                           LateEnd{"EndlessRetired",
                                                   Define::BattleType::INFINITY_BATTLE, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
