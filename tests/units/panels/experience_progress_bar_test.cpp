#include "units/panels/experience_progress_bar.h"

#include "support/engine_test.h"

using testing::ElementsAre;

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
  Gain(50, 325);
  EXPECT_EQ(bar_->GetLevel(), 3);
  RunSeconds(3);
  EXPECT_THAT(heard_, ElementsAre("up 2", "up 3", "done 3"));
  EXPECT_NEAR(bar_->GetProgressBarValue(), 0.25, 1e-3);
}

TEST_F(ExperienceBar, SkippingJumpsToTheEnd) {
  Gain(50, 100);
  RunFrames(3);
  bar_->SkipAddExpAnimation();
  RunSeconds(3);
  EXPECT_THAT(heard_, ElementsAre("up 2", "done 2"));
  EXPECT_EQ(bar_->GetProgressBarValue(), 0.25f);
}

TEST_F(ExperienceBar, AtTheTopLevelItCompletesAtOnce) {
  Gain(900, 100);
  EXPECT_THAT(heard_, ElementsAre("done 4"));
  EXPECT_EQ(bar_->GetProgressBarValue(), 0);
}
