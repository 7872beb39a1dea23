// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/ads.h"
#include "platform/device/analytics.h"
#include "platform/device/desktop.h"
#include "platform/device/device_file.h"
#include "platform/device/identity.h"
#include "platform/device/notification_center.h"
#include "platform/device/push_messaging.h"
#include "platform/engine/game_time.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

// Checks the device services (identity, opened addresses, analytics, push, notifications, rewarded
// video, banners) through what their callbacks and stored records show. Callbacks usually append
// to events_, so one ordered list proves both what happened and what did not. Time passes only as
// a test runs frames or seconds, and Restart stands for closing the program and starting it again
// on the same data folder, which is how the tests see what survives a run.
class DeviceTest : public EngineTest {
 protected:
  // Replaces the engine in place, so the old run has ended before the next one reads the data
  // folder. Take the services again after this instead of keeping a reference from before.
  void Restart() { engine_.emplace(EngineOptions{.headless = true}); }

  // The returned callable accepts any arguments and ignores them, so one helper fits callbacks of
  // different signatures. It copies the event but holds this, so it must not be called once the
  // fixture is gone.
  auto Note(std::string event) {
    return [this, event](const auto&...) { events_.push_back(event); };
  }

  device::RewardedVideo& VideoThatPlaysWhenLoaded() {
    device::RewardedVideo& video = device::RewardedVideo::Get();
    // Capturing the local reference reaches the video it is bound to, so the handler still works
    // after this function has returned.
    video.onLoaded = [&video] { video.Play(); };
    video.onLoadFailed = Note("not loaded");
    video.onStarted = Note("started");
    video.onFinished = Note("finished");
    video.onPlayFailed = Note("not played");
    video.onClosed = Note("closed");
    return video;
  }

  std::vector<std::string> events_;
};

TEST_F(DeviceTest, IdentifiersAreStablePrivateAndDifferBetweenDevices) {
  const std::string signInId = device::SignInId();
  // The two identifiers must differ, so that the one cannot be worked out by reading the other.
  EXPECT_NE(device::UniqueIdentifier(), signInId);
  Restart();
  EXPECT_EQ(device::SignInId(), signInId);
  // Exactly owner_all means that group and others have no rights at all on the folder.
  EXPECT_EQ(std::filesystem::status(DataFolder() / "device").permissions(),
            std::filesystem::perms::owner_all);

  // An empty data folder stands for another device: the sign-in identifier belongs to the folder,
  // not to the machine.
  SetDataFolder(dataFolder_.Path() / "another");
  EXPECT_NE(device::SignInId(), signInId);
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
  // The last address has an accepted scheme, so it is the line break alone that gets it refused.
  for (const char* address : {"file:///etc/passwd", "--help", "", "https://a.invalid/\nb"}) {
    EXPECT_FALSE(device::OpenAddress(address)) << address;
  }
  EXPECT_TRUE(device::OpenAddress("https://a.invalid/"));
  EXPECT_TRUE(device::OpenAddress("mailto:a@a.invalid"));
  // Refused addresses leave no record; accepted ones are listed in the order they were opened.
  EXPECT_THAT(device::OpenedAddresses(), ElementsAre("https://a.invalid/", "mailto:a@a.invalid"));
}

TEST_F(DeviceTest, AnalyticsEventsAddUpOverRuns) {
  device::TrackEvent("one");
  Restart();
  device::TrackEvent("two");
  EXPECT_THAT(device::TrackedEvents(), ElementsAre("one", "two"));
}

TEST_F(DeviceTest, ThePushTokenIsKeptUntilDeleted) {
  device::PushMessaging& push = device::PushMessaging::Get();
  std::vector<std::string> tokens;
  push.onToken = [&](const std::string& token) { tokens.push_back(token); };
  push.onMessage = [&](const device::PushMessage& message) { events_.push_back(message.from); };

  push.RequestToken();
  push.RequestToken();
  push.Receive({"heard"});
  push.DeleteToken();
  push.Receive({"unheard"});
  push.RequestToken();
  // Tokens are delivered by a frame, not from inside RequestToken, so three requests have told the
  // listener nothing yet.
  EXPECT_TRUE(tokens.empty());
  RunFrames();

  // An assertion that ends the test, because the lines below index up to tokens[2].
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0], tokens[1]);
  // Deleting the token makes the next request produce a new one, and the message received in
  // between is dropped.
  EXPECT_NE(tokens[0], tokens[2]);
  EXPECT_THAT(events_, ElementsAre("heard"));
}

TEST_F(DeviceTest, AScheduledNotificationOutlivesTheRunAndFiresOnce) {
  // Each call is a new run with its own center and listener. The return type is spelled out
  // because plain auto would return a copy of the center.
  const auto start = [this]() -> device::NotificationCenter& {
    Restart();
    device::NotificationCenter& center = device::NotificationCenter::Get();
    center.Initialize();
    center.RegisterChannel({.id = "game"});
    center.onReceived = [this](const auto& notification) { events_.push_back(notification.title); };
    return center;
  };
  const DateTime soon = DeviceClock::Now().AddSeconds(60);
  start().Schedule({.title = "cancelled", .fireTime = soon, .channelId = "game"});
  // Cancels in a later run than the one that scheduled, so it must reach notifications read back
  // from storage.
  start().CancelAllScheduled();
  start().Schedule({.title = "kept", .fireTime = soon, .channelId = "game"});

  start();
  // 59 seconds stop just short of the 60 second mark; two more pass it.
  RunSeconds(59);
  EXPECT_TRUE(events_.empty());
  RunSeconds(2);
  EXPECT_THAT(events_, ElementsAre("kept"));
  // One more run shows that the fired notification was also removed from storage and cannot fire
  // again.
  EXPECT_TRUE(start().Scheduled().empty());
}

TEST_F(DeviceTest, AVideoFinishesInRealTimeAndOnlyOncePerLoad) {
  device::RewardedVideo& video = VideoThatPlaysWhenLoaded();
  // Game time stands still, yet the video must still run to its end.
  Time::SetScale(0);
  video.Load();
  RunSeconds(device::RewardedVideo::kSeconds + 1);
  // The load was used up by the first showing, so this second Play has nothing to show and fails.
  video.Play();
  RunFrames();
  EXPECT_THAT(events_, ElementsAre("started", "finished", "closed", "not played"));
}

TEST_F(DeviceTest, AVideoClosedEarlyNeverFinishes) {
  device::RewardedVideo& video = VideoThatPlaysWhenLoaded();
  video.Load();
  RunSeconds(1);
  video.Close();
  // Long enough for the video to have finished had Close not stopped it.
  RunSeconds(device::RewardedVideo::kSeconds);
  EXPECT_THAT(events_, ElementsAre("started", "closed"));
}

TEST_F(DeviceTest, AVideoDoesNotLoadWithoutANetwork) {
  Network::Get().SetReachable(false);
  VideoThatPlaysWhenLoaded().Load();
  RunSeconds(1);
  EXPECT_THAT(events_, ElementsAre("not loaded"));
}

TEST_F(DeviceTest, ABannerShowsOnceLoadedAndPlaced) {
  device::Banner& banner = device::Banner::Get();
  // Loads again from inside the failure callback, so each failure starts the next attempt.
  banner.onLoadFailed = [&](const device::AdError&) { banner.Load(); };
  banner.onLoaded = [&] { banner.Show(); };
  banner.Place({0, 0, 320, 50});
  // The first load and the first retry fail, one in each frame, and the third attempt succeeds in
  // the third frame. That is why two frames show nothing and one more shows the banner.
  banner.FailNextLoads(2);
  banner.Load();
  RunFrames(2);
  EXPECT_FALSE(banner.IsVisible());
  RunFrames();
  EXPECT_TRUE(banner.IsVisible());
  // An empty rectangle hides the banner although it is still loaded and shown.
  banner.Place({});
  EXPECT_FALSE(banner.IsVisible());
}

}  // namespace
