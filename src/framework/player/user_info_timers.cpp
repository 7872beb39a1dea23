// SPDX-License-Identifier: GPL-3.0-or-later
// What moves in the profile between two answers. The countdowns are only for show: each point that
// they add is checked with the backend at once.

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/rule_book.h"
#include "network/client/network_processer.h"
#include "network/models/keys.h"
#include "network/shared/define.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/time/device_clock.h"

namespace {

using namespace Define::Constants;

// Advances the profile's timers on the client. Update runs the two video countdowns in each frame
// and, about once a second, StepOneSecond, which counts both kinds of stamina and looks for
// changed currency totals. The answer to a stamina check is passed to ProfileFill::Stamina. A
// video timer above its cool time is parked: CountDownVideo leaves it alone, and VideoTimerAfter
// gives the same parked value once the cool time has passed.
constexpr float kParkedBeyondCoolTime = 10;

bool IsStartingUp() {
  using enum Define::SceneIndex;
  const Define::SceneIndex scene = SceneManager::Instance().GetCurrentSceneIndex();
  return scene == CORE_SCENE || scene == OPENNING_SCENE || scene == TITLE_SCENE ||
         scene == ENTRY_SCENE;
}

void CountDownVideo(float& timer, bool& isReady, float coolTime) {
  // With a cool time of 300, a timer at 310 is parked and not touched, while one from just above 0
  // to 300 runs down. Below 1 the video becomes ready and the timer goes to 310, so it stays ready
  // until the timer is set back into the range.
  if (timer > 0 && timer <= coolTime) {
    isReady = false;
    timer -= Time::RealDelta();
  }
  if (timer < 1) {
    isReady = true;
    timer = coolTime + kParkedBeyondCoolTime;
  }
}

// Says whether a point was added.
bool CountDownStamina(int& points, int& secondsLeft, int secondsPerPoint) {
  if (points >= MAX_HEART_COUNT || secondsLeft < 0) return false;
  // The test sees the value before the decrement. From 2, two calls leave 0 and the third adds the
  // point, then the full charge time replaces the -1.
  if (secondsLeft-- > 0) return false;
  ++points;
  secondsLeft = secondsPerPoint;
  return true;
}

void ReportStatistics(std::string currency, backend::NumberMap statistics) {
  // The name is captured by value because the answer comes after this function has returned.
  backend::UpdateStatistics(std::move(statistics)).Then([currency](const auto& done) {
    CLog::Log(fmt::format("update {} static {}", currency, done ? "succeed" : "failed"));
  });
}

}  // namespace

void UserInfoManager::Update() {
  if (IsStartingUp()) return;
  CountDownVideo(remain_time_video_battle_loose, isVideo,
                 ScCommValuse::Get().battlecontinue_video_cool_time);
  CountDownVideo(remain_time_video_raid_heart, isVideoRaidHeart,
                 ScCommValuse::Get().raidheart_video_cool_time);
  if (Time::Now() - oneSecondTimer_ > 1) StepOneSecond();
}

void UserInfoManager::StepOneSecond() {
  // Counting restarts from now, so a long frame is one step however many seconds it took.
  oneSecondTimer_ = Time::Now();
  if (CountDownStamina(Heart, LeftHeartChargeSec, HEART_CHARGE_SECOND)) SendHeartCheck();
  if (CountDownStamina(RaidHeart, LeftRaidHeartChargeSec, RAID_HEART_CHARGE_SECOND))
    SendHeartCheck();
  if (totalCoin_ == TotalCoin() && totalSeal_ == TotalSeal()) return;

  // Noted before anything is sent, so that the same change is not reported again a second later.
  totalCoin_ = TotalCoin();
  totalSeal_ = TotalSeal();
  SendCurrencyCheck();
  UpdateStatisticSeal();
  UpdateStatisticCoin();
}

void UserInfoManager::OnAppPause(bool paused) {
  if (!paused && !IsStartingUp()) SendHeartCheck();
}

void UserInfoManager::SendHeartCheck() {
  if (!backend::IsSignedIn()) return;
  RuleBook::SendProcess(APICommand::PLAYER_HEART, APIPlayerHeartReq{},
                        Callback(&UserInfoManager::ResponsePlayerHeart), false);
}

void UserInfoManager::ResponsePlayerHeart(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIPlayerHeartRes>(answer, {}, false);
  // After an error, or when the manager is gone, the answer is dropped and the local count stands.
  if (!response.IsError() && !IsDestroyed()) ProfileFill::Stamina(response);
}

void UserInfoManager::SendCurrencyCheck() {
  if (!backend::IsSignedIn()) return;
  RuleBook::SendProcess(APICommand::PLAYER_CURRENCY, APIPlayerCurrencyReq{}, {}, false);
}

void UserInfoManager::UpdateStatisticSeal() const {
  ReportStatistics("seal", {{UserKey::kAndroidSeal, Seal}, {UserKey::kAndroidSealFree, FreeSeal}});
}

void UserInfoManager::UpdateStatisticCoin() const {
  ReportStatistics("coin", {{UserKey::kCoin, Coin}, {UserKey::kCoinFree, FreeCoin}});
}

int UserInfoManager::GetLeftFullyHeartRecoverySec() const {
  if (Heart >= MAX_HEART_COUNT) return 0;
  // The point now charging is covered by LeftHeartChargeSec, hence the minus one. With three
  // points missing and 100 seconds left, the result is two full charges plus 100.
  return (MAX_HEART_COUNT - Heart - 1) * HEART_CHARGE_SECOND + LeftHeartChargeSec;
}

int UserInfoManager::GetLeftAdsGashaPremiumSec() const {
  if (player_video_cooldown_list.field.empty()) return 0;
  const DateTime watched =
      DateTime::TryParse(player_video_cooldown_list.field[0].gacha2).value_or(DateTime());
  const auto elapsed = static_cast<float>((DeviceClock::UtcNow() - watched).TotalSeconds());
  const float left = ScCommValuse::Get().premiumgacha_video_cool_time - elapsed;
  // A cool time of 600 with 120.3 seconds elapsed gives 480. The lower bound turns a cool time
  // long past into 0, and the upper one keeps the value within what an int can hold.
  return static_cast<int>(std::nearbyint(std::clamp(left, 0.0f, 1e9f)));
}

float UserInfoManager::VideoTimerAfter(double elapsed, float coolTime) {
  // With a cool time of 300, 100 elapsed seconds give 200 left, and 300 or more give 310.
  return coolTime <= elapsed ? coolTime + kParkedBeyondCoolTime
                             : coolTime - static_cast<float>(elapsed);
}
