// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/tutorial/tutorial_scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "network/shared/define.h"
#include "support/folders.h"

namespace {

using enum Tutorial::ActionType;

std::map<int, TutorialScenario> ShippedScenario() {
  std::ifstream file(SourceFolder() / "content/text/Text/Tutorial_Scenario.txt");
  std::stringstream text;
  text << file.rdbuf();
  return TutorialScenario::Read(text.str());
}

// The steps whose touch the hooks handle, and those that the hooks end by themselves.
const std::set<int> kTouched = {2,  3,  4,  6,  10, 14, 18, 25, 27, 29, 31, 32, 34, 35, 37, 38,
                                39, 41, 43, 46, 51, 56, 59, 61, 65, 66, 71, 73, 77, 79, 83};
const std::set<int> kEndedByHooks = {8, 12, 21, 23, 44, 54, 57, 62, 64, 67, 69, 80, 81};
// The rows whose hooks look for their tagged control.
const std::set<int> kTagged = {2, 3, 6, 27, 29, 34, 37, 43, 56, 65, 66, 67, 69, 71, 73, 77, 83};

}  // namespace

TEST(TutorialScenarioTest, ReadsEveryFieldAndStopsAtTheFirstEmptyRow) {
  const auto steps = TutorialScenario::Read(
      "1,1,Hello;Again,,0,0,0,0,0,0.0,1\n"
      "2,3,,tagA,290,112,-35,1,1,1.5,0\n"
      "\n"
      "3,2,,,0,0,0,0,0,0.0,0\n");
  ASSERT_EQ(steps.size(), 2);
  EXPECT_EQ(steps.at(1).dialogue_, (std::vector<std::string>{"Hello", "Again"}));
  EXPECT_TRUE(steps.at(1).bTimeStop_);
  const TutorialScenario& touch = steps.at(2);
  EXPECT_EQ(touch.actionType_, WAIT_TOUCH);
  EXPECT_EQ(touch.focusObjectTag_, "tagA");
  EXPECT_EQ(touch.focusCx_, 290);
  EXPECT_EQ(touch.focusCy_, 112);
  EXPECT_EQ(touch.focusCyOffset_, -35);
  EXPECT_EQ(touch.arrowDirection_, Tutorial::ArrowDirection::DOWN);
  EXPECT_TRUE(touch.bMaskStandBy_);
  EXPECT_FLOAT_EQ(touch.standBySec_, 1.5f);
  EXPECT_FALSE(touch.bTimeStop_);

  EXPECT_THROW(TutorialScenario::Read("1,1,a,,0,0,0,0,0,0.0,0\n1,1,b,,0,0,0,0,0,0.0,0\n"),
               std::invalid_argument);
}

// The hooks are keyed by step, so the rows must give each the action and the tag that it expects.
TEST(TutorialScenarioTest, TheShippedRowsFitTheHooks) {
  const auto steps = ShippedScenario();
  ASSERT_EQ(steps.size(), Define::Constants::TUTORIAL_END_STEP);
  EXPECT_EQ(steps.begin()->first, 1);
  EXPECT_EQ(steps.rbegin()->first, Define::Constants::TUTORIAL_END_STEP);
  EXPECT_EQ(steps.rbegin()->second.actionType_, END);
  EXPECT_EQ(steps.at(75).actionType_, REWARD);

  for (const auto& [id, row] : steps) {
    SCOPED_TRACE(id);
    EXPECT_EQ(row.id_, id);
    EXPECT_EQ(row.actionType_ == WAIT_TOUCH, kTouched.contains(id));
    if (row.actionType_ == SPEECH) EXPECT_FALSE(row.dialogue_.empty());
    if (kEndedByHooks.contains(id)) {
      EXPECT_EQ(row.actionType_, STAND_BY);
      EXPECT_EQ(row.standBySec_, 0);
    }
    if (kTagged.contains(id)) EXPECT_FALSE(row.focusObjectTag_.empty());
  }
}

// The hole's left and bottom edges are whole units, found from the control's centre less half the
// hole, so a control off the grid of units keeps the hole centred on it to within a unit.
TEST(TutorialScenarioTest, TheHoleStandsOnWholeUnitsAroundItsControl) {
  struct Case {
    Vec2 centre;
    int width, height, offset;
    Vec2 scale;
    Rect hole;
  };
  const Case cases[] = {
      {{10.7f, 20.7f}, 75, 33, 0, Vec2(1), {-26, 4, 75, 33}},
      {{-10.7f, -20.7f}, 75, 33, 0, Vec2(1), {-47, -36, 75, 33}},
      {{0, 0}, 100, 100, -35, Vec2(1), {-50, -85, 100, 100}},
      {{100.4f, 50.2f}, 276, 320, 0, Vec2(0.76f), {-4, -70, 210, 243}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centre.x << ", " << c.centre.y);
    TutorialScenario row;
    row.focusCx_ = c.width;
    row.focusCy_ = c.height;
    row.focusCyOffset_ = c.offset;
    EXPECT_EQ(row.HoleAround(c.centre, c.scale), c.hole);
  }
}
