// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "network/models/system_models.h"
#include "support/engine_test.h"

namespace {

// Checks that the shared values take over what an answer sent, that a newly built engine has the
// initial ones again, and that prices are looked up by rarity. Sent fills in just a few fields,
// each unlike its initial value, so that both the change and the return can be seen.
class CommonValues : public EngineTest {
 protected:
  static rows::CommonValues Sent() {
    rows::CommonValues sent;
    sent.last_stage = 120;
    sent.max_friend_count = 7;
    sent.raidheart_video_cool_time = 1800;
    sent.unit_change_price_rare_3 = 900;
    sent.base_url = "http://archives.invalid/";
    return sent;
  }
};

// What one run was sent, the next run does not see: it starts from the values before the answer.
TEST_F(CommonValues, EachRunStartsFromTheValuesBeforeTheAnswer) {
  ScCommValuse::Set(Sent());
  EXPECT_EQ(ScCommValuse::Get().lastStage_, 120);
  EXPECT_EQ(ScCommValuse::Get().maxLimitFriendCount, 7);
  EXPECT_EQ(ScCommValuse::Get().raidheart_video_cool_time, 1800);
  EXPECT_EQ(ScCommValuse::Get().baseUrl, "http://archives.invalid/");
  EXPECT_EQ(ScCommValuse::UnitChangePrice(3), 900);

  // Replacing the engine is what makes a new run here; nothing else clears the values.
  engine_.reset();
  engine_.emplace(EngineOptions{.headless = true});
  EXPECT_EQ(ScCommValuse::Get().lastStage_, 0);
  // The friend limit returns to 40, not to zero like the numbers around it.
  EXPECT_EQ(ScCommValuse::Get().maxLimitFriendCount, 40);
  EXPECT_EQ(ScCommValuse::Get().raidheart_video_cool_time, 0);
  EXPECT_EQ(ScCommValuse::Get().baseUrl, "");
  EXPECT_EQ(ScCommValuse::UnitChangePrice(3), 0);
}

TEST_F(CommonValues, ARarityWithoutAPriceSellsForNothing) {
  ScCommValuse::Set(Sent());
  // Numbers below and above the priced rarities must give 0 as well; the streamed value tells
  // which one failed.
  for (const int rare : {-1, 0, 6}) EXPECT_EQ(ScCommValuse::UnitChangePrice(rare), 0) << rare;
}

}  // namespace
