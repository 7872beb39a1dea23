// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/video_manager.h"

#include "network/models/keys.h"
#include "network/models/mission_models.h"
#include "platform/json/json.h"
#include "support/player_test.h"

namespace {

// Offers rewarded videos through VideoManager, tallies its success and failure callbacks, and
// compares the tally with the movie count in the host's mission record.
class Videos : public PlayerTest {
 protected:
  void Offer() {
    VideoManager::Instance().PlayVideo([this] { ++watched_; }, [this] { ++failed_; });
  }
  int Counted() {
    Settle();
    return json::Read<MissionRecord>(host_->ReadRecord(UserKey::kMissionRecord).value())
        .field.at(0)
        .movie;
  }

  int watched_ = 0;
  int failed_ = 0;
};

TEST_F(Videos, EachWatchedOneCountsOnceAndOthersGiveNothing) {
  for (int i = 0; i < 3; ++i) {
    Offer();
    Play("wait 2\nwait 5");
  }
  EXPECT_EQ(watched_, 3);

  Offer();
  Play("wait 1\ntap CloseVideo\nwait 6");
  EXPECT_EQ(failed_, 1);

  // A video that fails to load must end in the failure callback too, here by the tap on Ok:
  // failed_ goes from 1 to 2 while watched_ stays 3.
  device::RewardedVideo::Get().FailNextLoads(1);
  Offer();
  Play("until tappable Ok\ntap Ok\nwait 1");
  EXPECT_EQ(failed_, 2);
  EXPECT_EQ(watched_, 3);
  EXPECT_EQ(Counted(), 3);
}

}  // namespace
