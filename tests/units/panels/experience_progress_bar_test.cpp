// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/panels/experience_progress_bar.h"

#include "platform/engine/clog.h"
#include "support/engine_test.h"

using testing::ElementsAre;

// Checks how a bar turns total experience into a level and a filled share, and what it reports
// while it animates a gain. The table lists the totals at which levels begin. Gain sets a start,
// adds an amount and collects the reports in heard_, whose order the tests compare after letting
// time run.
class ExperienceBar : public EngineTest {
 protected:
  ExperienceBar() { bar_->SetTable({0, 100, 300, 600}); }

  void Gain(int from, int amount) {
    bar_->SetExp(from);
    bar_->AddExpWithAnimation(
        amount, [this](int level) { heard_.push_back(fmt::format("up {}", level)); },
        [this](int level) { heard_.push_back(fmt::format("done {}", level)); });
  }

  Ref<ExperienceProgressBar> bar_ =
      Spawn("<bar><ExperienceProgressBar/></bar>")->Get<ExperienceProgressBar>();
  std::vector<std::string> heard_;
};

TEST_F(ExperienceBar, FillsThroughEachLevelAndReportsItOnce) {
  // 50 and 325 make 375, which is 75 of the 300 points of level 3, hence 0.25.
  Gain(50, 325);
  // The level is the final one at once, before the animation has run.
  EXPECT_EQ(bar_->GetLevel(), 3);
  RunSeconds(3);
  EXPECT_THAT(heard_, ElementsAre("up 2", "up 3", "done 3"));
  EXPECT_NEAR(bar_->GetProgressBarValue(), 0.25, 1e-3);
}

TEST_F(ExperienceBar, SkippingJumpsToTheEnd) {
  Gain(50, 100);
  RunFrames(3);
  bar_->SkipAddExpAnimation();
  // Time runs on after the skip, to show that the cancelled animation reports nothing a second
  // time.
  RunSeconds(3);
  EXPECT_THAT(heard_, ElementsAre("up 2", "done 2"));
  EXPECT_EQ(bar_->GetProgressBarValue(), 0.25f);
}

TEST_F(ExperienceBar, AtTheTopLevelItCompletesAtOnce) {
  Gain(900, 100);
  // Read without running a frame, so the report must come from within the call itself.
  EXPECT_THAT(heard_, ElementsAre("done 4"));
  EXPECT_EQ(bar_->GetProgressBarValue(), 0);
}

TEST_F(ExperienceBar, TheLevelIsTheFirstTotalNotReached) {
  bar_->SetTable({0, 100, 300});
  const std::tuple<int, int, float> cases[] = {
      {150, 2, 0.25f}, {0, 1, 0}, {99, 1, 0.99f}, {300, 3, 0}, {5000, 3, 0}};
  for (const auto& [exp, level, value] : cases) {
    bar_->SetExp(exp);
    EXPECT_EQ(bar_->GetLevel(), level) << exp;
    EXPECT_FLOAT_EQ(bar_->GetProgressBarValue(), value) << exp;
    EXPECT_EQ(bar_->IsMaxLevel(), level == 3) << exp;
  }
  // The last case set 5000, which is held at the table's last total.
  EXPECT_EQ(bar_->nowExp_, 300);
}

TEST_F(ExperienceBar, ExperienceBelowTheTableIsAWarningThatLeavesTheBar) {
  std::vector<std::string> warnings;
  CLog::Listen([&](std::string_view line, auto) { warnings.emplace_back(line); });
  bar_->SetExp(150);
  bar_->SetTable({10, 100});
  // 5 lies below the first total of 10. The level becomes 0, while the bar keeps the 0.25 that 150
  // gave with the former table.
  bar_->SetExp(5);
  EXPECT_EQ(bar_->GetLevel(), 0);
  EXPECT_FLOAT_EQ(bar_->GetProgressBarValue(), 0.25f);
  bar_->SetTable({});
  bar_->SetExp(5);
  EXPECT_THAT(warnings, ElementsAre("ExperienceProgressBar - SetExp : Level Error",
                                    "ExperienceProgressBar - SetExp : Table Not Set"));
}
