// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/player/user_info_manager.h"
#include "framework/player/video_stamps.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "platform/wire/backend_calls.h"
#include "support/player_test.h"

namespace {

// Checks the values that the player's profile works out as time passes: video cool times, stamina
// charging, reports of changed balances, the time left for full stamina or the premium video, and
// spending. The constructor sets the cool times, goes through the lobby into a fixture scene and
// only then starts counting statistics requests, so those sent on the way do not count. The tests
// write fields of the shared user_ directly, and the timer tests let frames or seconds run before
// reading them back.
class ProfileTimers : public PlayerTest {
 protected:
  static constexpr float kCoolTime = 100;

  ProfileTimers() {
    ScCommValuse::Get().battlecontinue_video_cool_time = kCoolTime;
    ScCommValuse::Get().raidheart_video_cool_time = kCoolTime;
    // The clocks run only once the game has left its start-up scenes.
    SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
    Play("wait 0.5");
    Scene::Load("Fixture/Bar");
    Play("wait 1.5");
    Network::Get().onSend = [this](const wire::Request& request) {
      statistics_ += request.target.ends_with(backend::calls::UpdateStatistics::kName);
    };
  }

  UserInfoManager& user_ = UserInfoManager::Instance();
  int statistics_ = 0;
};

// A timer within its cool time counts down on real time, and the video waits; a parked one is left
// alone, flag and all; one below a second offers the video again.
TEST_F(ProfileTimers, VideoTimersCountDownOrStayParked) {
  // With a cool time of 100, a start of 100 counts down and withdraws the offer, while 100.5 lies
  // above it and is parked. A start of 0.5 has counts false because it jumps up instead of
  // falling.
  const struct {
    float start;
    bool counts;
    bool offeredBefore;
    bool offeredAfter;
  } cases[] = {{kCoolTime, true, true, false},
               {kCoolTime + 0.5f, false, false, false},
               {0.5f, false, false, true}};
  for (const auto& [start, counts, offeredBefore, offeredAfter] : cases) {
    user_.remain_time_video_battle_loose = start;
    user_.remain_time_video_raid_heart = start;
    user_.isVideo = user_.isVideoRaidHeart = offeredBefore;
    RunFrames();
    const float now = user_.remain_time_video_battle_loose;
    EXPECT_EQ(now < start, counts) << start;
    EXPECT_EQ(user_.isVideo, offeredAfter) << start;
    EXPECT_EQ(user_.remain_time_video_raid_heart, now) << start;
    EXPECT_EQ(user_.isVideoRaidHeart, offeredAfter) << start;
    // The restart value, 110, is above the cool time, so by the second case's rule the timer is
    // parked again.
    if (start < 1) EXPECT_EQ(now, kCoolTime + 10);
  }
}

TEST_F(ProfileTimers, StaminaStandsWhileTimeIsStoppedButVideosGoOn) {
  user_.Heart = 3;
  user_.LeftHeartChargeSec = 50;
  user_.RaidHeart = 3;
  // At zero the next step grants a raid heart (3 to 4) and refills the charge time, while the
  // ordinary charge only drops from 50 to 49.
  user_.LeftRaidHeartChargeSec = 0;
  ASSERT_TRUE(RunUntil([this] { return user_.LeftHeartChargeSec != 50; }));
  EXPECT_EQ(user_.LeftHeartChargeSec, 49);
  EXPECT_EQ(user_.RaidHeart, 4);
  EXPECT_EQ(user_.LeftRaidHeartChargeSec, Define::Constants::RAID_HEART_CHARGE_SECOND);
  RunSeconds(0.5);  // for the stamina check that the point sent

  // Set again, so that whatever the stamina check changed does not count here.
  user_.Heart = 3;
  user_.LeftHeartChargeSec = 49;
  TimeScaleController::AddTimeScale(TimeScaleController::kDialog, 0);
  user_.remain_time_video_battle_loose = kCoolTime;
  RunSeconds(3);
  EXPECT_EQ(user_.LeftHeartChargeSec, 49);
  EXPECT_LT(user_.remain_time_video_battle_loose, kCoolTime - 2);
  TimeScaleController::RestoreTimeScale(TimeScaleController::kDialog);

  // Time runs again here, so it is the negative value itself that keeps the charge from counting
  // or granting a heart.
  user_.LeftHeartChargeSec = -3;
  RunSeconds(3);
  EXPECT_EQ(user_.LeftHeartChargeSec, -3);
  EXPECT_EQ(user_.Heart, 3);
}

TEST_F(ProfileTimers, AChangedTotalIsReportedOnceOnTheNextStep) {
  RunSeconds(2);
  statistics_ = 0;
  user_.FreeCoin += 10;
  RunSeconds(3);
  // One change of the total accounts for two requests, and three seconds add no more.
  EXPECT_EQ(statistics_, 2);
  // Moving 5 from free to paid leaves the sum as it was, so nothing is sent.
  user_.Coin += 5;
  user_.FreeCoin -= 5;
  RunSeconds(3);
  EXPECT_EQ(statistics_, 2);
}

TEST_F(ProfileTimers, TimeLeftForFullStaminaAndThePremiumVideo) {
  user_.LeftHeartChargeSec = 300;
  // Each heart after the one now charging takes 1200 seconds: with 2 of 5 hearts that is 300 + 2 *
  // 1200 = 2700. At 5 or more the running charge is ignored.
  for (const auto& [heart, left] : {std::pair{2, 2700}, {4, 300}, {5, 0}, {7, 0}}) {
    user_.Heart = heart;
    EXPECT_EQ(user_.GetLeftFullyHeartRecoverySec(), left) << heart;
  }

  ScCommValuse::Get().premiumgacha_video_cool_time = 600;
  const DateTime second = DateTime::Utc(2026, 4, 15, 3);
  // The extra half second shows the rounding, which takes halves to the even number: 0.5 left
  // gives 0, 1.5 gives 2 and 499.5 gives 500.
  DeviceClock::SetVirtual(second + TimeSpan::FromSeconds(0.5));
  const struct {
    std::string watched;
    int left;
  } cases[] = {{(second - TimeSpan::FromSeconds(599)).ToString(), 0},
               {(second - TimeSpan::FromSeconds(598)).ToString(), 2},
               {(second - TimeSpan::FromSeconds(100)).ToString(), 500},
               {"not a time", 0}};
  user_.player_video_cooldown_list.field.resize(1);
  for (const auto& [watched, left] : cases) {
    user_.player_video_cooldown_list.field[0].gacha2 = watched;
    EXPECT_EQ(user_.GetLeftAdsGashaPremiumSec(), left) << watched;
  }
  user_.player_video_cooldown_list.field.clear();
  EXPECT_EQ(user_.GetLeftAdsGashaPremiumSec(), 0);

  // A stamp without the record's row makes one.
  StampVideo(&rows::VideoTimes::gacha2, second - TimeSpan::FromSeconds(100));
  EXPECT_EQ(user_.GetLeftAdsGashaPremiumSec(), 500);
  // The new row holds only the stamp that was asked for; the others read as a default time.
  EXPECT_EQ(LastVideoTime(&rows::VideoTimes::booster), DateTime());
}

// The free balance pays first; too little in all changes nothing.
TEST_F(ProfileTimers, LocalSpendingTakesTheFreeBalanceFirst) {
  // Spending 30 from 100 paid and 20 free takes all 20 free and then 10 paid, which leaves 90 and
  // 0. With 10 and 10 the sum is only 20, so neither balance moves.
  const struct {
    int paid, free, paidAfter, freeAfter;
  } cases[] = {{100, 20, 90, 0}, {100, 0, 70, 0}, {10, 10, 10, 10}, {0, 50, 0, 20}};
  for (const auto& [paid, free, paidAfter, freeAfter] : cases) {
    user_.Coin = user_.Seal = paid;
    user_.FreeCoin = user_.FreeSeal = free;
    user_.DecreaseCoin(30);
    user_.DecreaseSeal(30);
    EXPECT_EQ(std::pair(user_.Coin, user_.FreeCoin), std::pair(paidAfter, freeAfter));
    EXPECT_EQ(std::pair(user_.Seal, user_.FreeSeal), std::pair(paidAfter, freeAfter));
  }
}

}  // namespace
