// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"
#include "framework/ui/displays.h"
#include "network/models/keys.h"
#include "network/models/player_models.h"
#include "platform/backend/backend.h"
#include "platform/json/json.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "shop/counters/raid_heart_display.h"
#include "support/player_test.h"

namespace {

// Builds the currency counters and the raid stamina's video button from UI markup, feeds them
// values, and reads back what a player would see: texts, active icons and whether the button takes
// a tap. The raid tests steer the button through UserInfoManager and the cool time in
// ScCommValuse, which they set before the button is spawned.
class Counters : public PlayerTest {
 protected:
  // The name serves twice, as the template's file under Currency and as the child to find, so the
  // template must yield a child of its own name.
  template <class Display>
  Ref<Display> Counter(std::string_view name) {
    return Spawn(fmt::format(R"(<ui><include template="Currency/{}"/></ui>)", name))
        ->FindChild(name)
        ->Get<Display>();
  }

  // The raid stamina's video button, with its wait below it.
  static Ref<SceneObject> RaidVideoButton() {
    return Spawn(R"(<ui>
        <button name="StaminaVideo" size="168 92">
          <RaidHeartDisplay textTime="VideoWait" videoButton="."/>
          <label name="VideoWait" style="small" at="0 -34" active="false"/>
        </button></ui>)")
        ->FindChild("StaminaVideo");
  }

  static std::string Shown(const Component& counter) {
    return counter.Owner().FindChild("Value")->Get<UILabel>()->Text();
  }
};

TEST_F(Counters, StaminaShowsItsPointsAndTheTimeToTheNext) {
  const Ref<HeartDisplay> stamina = Counter<HeartDisplay>("Stamina");
  // Counts the active ones of Point1 to Point5, so the result is at most 5 however many points are
  // set.
  const auto icons = [&] {
    int shown = 0;
    for (int i = 1; i <= 5; ++i)
      shown += stamina->Owner().FindChild(fmt::format("Point{}", i))->IsActive();
    return shown;
  };
  // Points, seconds, expected icons, expected text. Below five points the text is the time: 754
  // seconds are 12:34, and 3600 stay 60:00 without an hour part. From five points on the seconds
  // are ignored and the surplus is shown: 12 - 5 = 7.
  const std::tuple<int, int, int, std::string> cases[] = {{3, 754, 3, "12:34"},
                                                          {0, 5, 0, "0:05"},
                                                          {5, 0, 5, "0"},
                                                          {12, 30, 5, "7"},
                                                          {4, 3600, 4, "60:00"}};
  for (const auto& [points, seconds, shown, text] : cases) {
    // The same counter takes all cases in turn, so going from 3 points to 0 also checks that icons
    // are hidden again.
    stamina->SetHeart(points, seconds);
    EXPECT_EQ(icons(), shown) << points;
    EXPECT_EQ(Shown(*stamina), text) << points;
  }
}

TEST_F(Counters, AmountsAreGroupedByCommasWhateverTheLocale) {
  const Ref<CoinDisplay> coins = Counter<CoinDisplay>("Coins");
  const Ref<SealDisplay> stones = Counter<SealDisplay>("Stones");
  // Where such a locale is installed, it groups by points.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // If the locale is not installed, setlocale returns null and changes nothing. The next line
  // therefore asks for the current name instead of using this one, as std::locale throws on an
  // unknown name.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
  coins->SetSubtraction(1000);
  // The subtraction set before is taken off the shown amount: 1234567 - 1000 gives 1,233,567.
  coins->SetValue(1234567);
  stones->SetSeal(0);
  std::setlocale(LC_ALL, before.c_str());
  std::locale::global(std::locale::classic());

  EXPECT_EQ(Shown(*coins), "1,233,567");
  EXPECT_EQ(coins->GetSubtraction(), 1000);
  EXPECT_EQ(Shown(*stones), "0");
  stones->SetSeal(12345);
  EXPECT_EQ(Shown(*stones), "12,345");
}

TEST_F(Counters, TheRaidVideoWaitsInHoursAndMinutesUnlessStaminaIsFull) {
  ScCommValuse::Get().raidheart_video_cool_time = 7200;
  const Ref<SceneObject> button = RaidVideoButton();
  Play("wait 1");
  const Ref<RaidHeartDisplay> display = button->Get<RaidHeartDisplay>();
  const Ref<SceneObject> wait = button->FindChild("VideoWait");
  UserInfoManager& user = UserInfoManager::Instance();
  EXPECT_TRUE(button->Get<UIButton>()->IsInteractable()) << "a new player may watch at once";

  user.isVideoRaidHeart = false;
  // The argument is the time left, not the time passed: 5400 seconds read as 1 hour 30 minutes,
  // while 7200 - 5400 would be 30 minutes.
  display->SetButton(5400);
  EXPECT_FALSE(button->Get<UIButton>()->IsInteractable());
  EXPECT_TRUE(wait->IsActive());
  EXPECT_EQ(wait->Get<UILabel>()->Text(), "1時間30分");

  // Full stamina keeps the button off but hides the wait, though the seconds are the same as
  // before.
  user.RaidHeart = 999;
  display->SetButton(5400);
  EXPECT_FALSE(button->Get<UIButton>()->IsInteractable());
  EXPECT_FALSE(wait->IsActive());

  user.RaidHeart = 0;
  user.isVideoRaidHeart = true;
  // The flag decides here: the video is on offer although 7210 seconds are even more than the cool
  // time of 7200.
  display->SetButton(7210);
  EXPECT_TRUE(button->Get<UIButton>()->IsInteractable());
  EXPECT_FALSE(wait->IsActive());
}

TEST_F(Counters, TheRaidVideoIsOfferedOnceTheServerSaysItsWaitIsOver) {
  ScCommValuse::Get().raidheart_video_cool_time = 7200;
  UserInfoManager& user = UserInfoManager::Instance();
  // A countdown that stood still while the game did not run, and a stamp that is no date.
  user.isVideoRaidHeart = false;
  user.remain_time_video_raid_heart = 600;
  PlayerVideo times;
  times.field.emplace_back();
  ASSERT_TRUE(Await(backend::WriteUserData({{UserKey::kVideoCooldown, json::Write(times)}})));
  const Ref<SceneObject> button = RaidVideoButton();
  Play("wait 1");
  // A countdown of 600 seconds cannot run out in the one second played, so the flag must have come
  // from the server's answer.
  EXPECT_TRUE(user.isVideoRaidHeart);
  EXPECT_TRUE(button->Get<UIButton>()->IsInteractable());
  EXPECT_FALSE(button->FindChild("VideoWait")->IsActive());
}

}  // namespace
