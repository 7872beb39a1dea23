#include "support/player_test.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"

namespace {

using Profile = PlayerTest;

TEST_F(Profile, ANewPlayerHasATeamOfOwnedUnits) {
  const UserInfoManager& user = UserInfoManager::Instance();
  EXPECT_EQ(user.Nickname, "あかり");
  EXPECT_TRUE(user.IsTutorialOver());
  ASSERT_TRUE(user.GetMyTeam());
  ASSERT_FALSE(user.GetAllUnitList().empty());
  EXPECT_TRUE(user.IsEquipedUnit(user.GetAllUnitList().begin()->second));
}

}  // namespace
