// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/game_manager.h"
#include "battle/sides/player_controller.h"
#include "battle/units/unit.h"
#include "network/models/growth_models.h"
#include "network/models/keys.h"
#include "network/models/stored_data.h"
#include "network/records/stage_records.h"
#include "platform/engine/random.h"
#include "support/battle_test.h"

namespace {

constexpr int kNormal = 1;
constexpr int kVeryHard = 3;
constexpr bool kWon = true;
constexpr bool kLost = false;
// In seconds of game time. It cuts off a battle that never ends and is also the upper bound for a
// match that names none.
constexpr double kLongestBattle = 420;

// kMatches fills these by position, so a field put in the middle shifts the values of every row;
// fields left out at the end keep their defaults.
struct Match {
  std::string name;
  int stage = 0;
  int difficulty = kNormal;
  std::vector<int> team;
  int unitLevel = 1;
  int upgradeLevel = 1;
  bool won = kWon;
  double leastSeconds = 0;
  double mostSeconds = kLongestBattle;
};

// PrintToStringParamName builds the test's name from this, so each name must be unique and made of
// letters, digits and underscores.
void PrintTo(const Match& match, std::ostream* out) {
  *out << match.name;
}

// Lets the auto play fight a stage of the real tables, without items, helper or treasures.
class BalanceTest : public BattleTest, public testing::WithParamInterface<Match> {
 protected:
  void Enter(const Match& match) {
    const auto tables = Await(backend::ReadTitleData({TitleKey::kStage, TitleKey::kUpgrade}));
    const auto stages =
        ReadModel<FieldsTable<APIStageJsonAllRes::Field>>(*tables, TitleKey::kStage);
    for (const auto& row : stages.fields) {
      if (row.id != match.stage || row.difficulty != match.difficulty) continue;
      waves_ = json::Read<EnemiesSpawnInfo>(row.stage_json);
    }
    const auto upgrades = ReadModel<FieldTable<rows::UpgradeStep>>(*tables, TitleKey::kUpgrade);
    // Levels count from 1 and rows from 0: level 11 reads row 10, and level 0 throws. The resource
    // limits, its speed and the tower's hit points come from the same row.
    const rows::UpgradeStep& step = upgrades.field.at(match.upgradeLevel - 1);
    status_ = {step.sigen_min, step.sigen_max, static_cast<float>(step.sigen_speed), step.tower_hp};
    team_ = match.team;
    teamLevel_ = match.unitLevel;
    // Comes last, since the waves, status and team set above are what the battle starts from.
    EnterBattle();
  }

  // Gives the seconds until the outcome, cut-ins included.
  double Fight() {
    PlayerController::Instance().AutoControl(true);
    int frames = 0;
    // Time is counted in frames run, not on a real clock, so a slow machine gets the same result.
    for (; !GameManager::Instance().HasOutcome() && frames * kFrameSeconds < kLongestBattle;
         ++frames) {
      RunFrames();
    }
    return frames * kFrameSeconds;
  }
};

TEST_P(BalanceTest, EndsAsIntended) {
  const Match& match = GetParam();
  Enter(match);
  // Seeded after Enter, so that draws made while loading cannot shift those of the fight.
  Random::Seed(1);
  const double seconds = Fight();
  // Without this, a battle cut off at the limit with the tower still standing would count as won.
  ASSERT_TRUE(GameManager::Instance().HasOutcome());
  const auto tower = Players().GetTowerUnit();
  // A tower that is gone and one without hit points both mean a loss.
  EXPECT_EQ(tower && tower->GetHp() > 0, match.won);
  EXPECT_GE(seconds, match.leastSeconds);
  EXPECT_LE(seconds, match.mostSeconds);
}

// Each of these ended the same way with every seed tried, so none hangs on a lucky draw.
const std::vector<Match> kMatches{
    {"GiftsBeatTheFirstBoss", 5, kNormal, {1, 2, 4}, 6, 4, kWon, 60, 135},
    {"StartersLoseToTheFirstBoss", 5, kNormal, {1, 2}, 1, 1, kLost},
    {"GiftsBeatTheLastStage", 30, kNormal, {15, 8, 18, 19, 20}, 22, 11, kWon},
    {"AGrownTeamBeatsVeryHard", 30, kVeryHard, {26, 8, 21, 29, 9}, 60, 30, kWon},
    // The team with which tools/balance won it, at levels that play reaches.
    {"ThePlayedTeamBeatsVeryHard", 30, kVeryHard, {27, 9, 28, 21, 24}, 40, 20, kWon},
};

INSTANTIATE_TEST_SUITE_P(Stages, BalanceTest, testing::ValuesIn(kMatches),
                         testing::PrintToStringParamName());

}  // namespace
