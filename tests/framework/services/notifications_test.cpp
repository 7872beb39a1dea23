// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/cds.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/game_notification_manager.h"
#include "framework/services/gcm_manager.h"
#include "network/models/keys.h"
#include "platform/device/notification_center.h"
#include "platform/device/push_messaging.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "support/player_test.h"

namespace {

// Checks the two kinds of notification: the push token, which is registered when the player's
// record lacks it or holds another, and the local reminder of full stamina, which is scheduled on
// pause and withdrawn on resume. The fixture counts requests whose body names the push token, and
// its destructor removes the hook because that refers to the fixture.
class Notifications : public PlayerTest {
 protected:
  Notifications() {
    Network::Get().onSend = [this](const wire::Request& request) {
      registrations_ += Contains(request.body, UserKey::kPushToken);
    };
  }
  ~Notifications() override { Network::Get().onSend = {}; }

  int registrations_ = 0;
};

// Signing in made the manager before the client had a token, so a player without one waits for the
// next sign-in.
TEST_F(Notifications, ATokenIsRegisteredOnceWhenItDiffersFromThePlayers) {
  Play("wait 1");
  EXPECT_TRUE(GCMManager::Instance().messagingStart_);
  EXPECT_EQ(registrations_, 0);
  EXPECT_FALSE(host_->ReadRecord(UserKey::kPushToken));

  // A sign-in whose record has no token, now that the device has one.
  GCMManager::Instance().Init({});
  Play("wait 1");
  EXPECT_EQ(registrations_, 1);
  const std::optional<std::string> token = host_->ReadRecord(UserKey::kPushToken);
  ASSERT_TRUE(token);
  CDS file("GCM");
  ASSERT_TRUE(file.Load());
  // The token is kept in the local file as well as in the server's record.
  EXPECT_EQ(file.GetData<std::string>(UserKey::kPushToken), token);

  // The record now agrees with the device, so neither this sign-in nor enabling messaging again
  // sends anything.
  GCMManager::Instance().Init({{UserKey::kPushToken, *token}});
  GCMManager::Instance().EnableMessaging();
  Play("wait 1");
  EXPECT_EQ(registrations_, 1);

  // A stored token that is not the device's is replaced at sign-in.
  GCMManager::Instance().Init({{UserKey::kPushToken, "old"}});
  Play("wait 1");
  EXPECT_EQ(registrations_, 2);
  EXPECT_EQ(host_->ReadRecord(UserKey::kPushToken), token);
}

TEST_F(Notifications, TheBackgroundedGameRemindsOfFullStaminaOnly) {
  const device::NotificationCenter& center = device::NotificationCenter::Get();
  UserInfoManager& user = UserInfoManager::Instance();
  // Creates the manager, so that it is there when the game pauses.
  GameNotificationManager::Instance();
  Play("wait 1");
  user.Heart = 5;
  Play("pause\n resume");
  EXPECT_TRUE(center.Scheduled().empty());

  user.Heart = 3;
  // Two hearts are missing: the one charging needs 1500 seconds and the other 1200, so the
  // reminder is due in 2700.
  user.LeftHeartChargeSec = 1500;
  Play("pause");
  ASSERT_EQ(center.Scheduled().size(), 1u);
  EXPECT_EQ(center.Scheduled()[0].title, "ペタロが全回復したゾ");
  EXPECT_EQ(center.Scheduled()[0].channelId, "game_channel10");
  EXPECT_NEAR((center.Scheduled()[0].fireTime - DeviceClock::UtcNow()).TotalSeconds(), 2700, 1);
  // A player who is back needs no reminder, so resuming withdraws it.
  Play("resume");
  EXPECT_TRUE(center.Scheduled().empty());

  // With the switch off nothing is scheduled.
  GameNotificationManager::Instance().LocalPush(false);
  Play("pause\n resume");
  EXPECT_TRUE(center.Scheduled().empty());
}

}  // namespace
