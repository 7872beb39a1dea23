// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/videos/shop_video_item.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/video_manager.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "shop/dialog/shop_dlg.h"

namespace {

namespace Message = Define::StringMessage;
namespace Cap = TemplateText::GAME_VALUE;

// Runs the shop's video offers: three small classes supply the terms, and ShopVideoItem does the
// countdown, the tap and the grant for them. Init turns the server's time and the last stamp into
// a moment in real time, and Update refreshes the display against it. A tap leads through the
// video and GiveVideoGrant to OnGranted, which starts the next countdown with Init. The terms are
// built anew at each use, so the gift and the cap check follow the current balance.
constexpr double kTickSeconds = 0.1;

void ReportCurrencies(UserInfoManager& user) {
  user.SendCurrencyCheck();
  user.UpdateStatisticSeal();
  user.UpdateStatisticCoin();
}

// Coins, as many of the gift as still fit.
class ShopCoinItemAd : public ShopVideoItem {
  Terms CurrentTerms() const override {
    const int room = Cap::MAX_COIN - UserInfoManager::Instance().TotalCoin();
    // With room for 30 coins and a reward of 100, the gift is 30. A balance above the cap makes
    // the room negative, and the gift is then 0 and not a deduction.
    const int gift = std::clamp(room, 0, TemplateText::VIDEO_SHOP_COIN_REWARD);
    // Holds the gift by value, because the report runs after this call has returned.
    const auto report = [gift](UserInfoManager& user) {
      ReportCurrencies(user);
      user.LogFreeGrant("add_coin_log", gift, "video");
    };
    return {.grant = {UserKey::kCoinFree, &UserInfoManager::FreeCoin, gift,
                      &rows::VideoTimes::shop_coin, "shop_coin",
                      FormatText(Message::RECV_COIN_REWAD, gift), report},
            .coolTime = ScCommValuse::Get().coin_video_cool_time,
            .isFull = room <= 0,
            .refusal = Message::COIN_MAX_OVER,
            .isReady = &UserInfoManager::isVideoShopCoin,
            .age = &UserInfoManager::DeltaTimeVideoShopCoin};
  }
};

// Stamina.
class ShopHeartItemAd : public ShopVideoItem {
  Terms CurrentTerms() const override {
    // Not cut to the room that is left, as the coins are: one below the cap still earns the whole
    // gift.
    const int gift = TemplateText::VIDEO_SHOP_HEART_REWARD;
    return {.grant = {UserKey::kHeart, &UserInfoManager::Heart, gift, &rows::VideoTimes::shop_heart,
                      "shop_heart", FormatText(Message::RECV_HEART_REWAD, gift),
                      &UserInfoManager::SendHeartCheck},
            .coolTime = ScCommValuse::Get().heart_video_cool_time,
            .isFull = UserInfoManager::Instance().Heart >= Cap::MAX_HEART,
            .refusal = Message::HEART_MAX_OVER,
            .isReady = &UserInfoManager::isVideoShopHeart,
            .age = &UserInfoManager::DeltaTimeVideoShopHeart};
  }
};

// Stones, which may carry the balance past its cap.
class SealItemAdNew : public ShopVideoItem {
  Terms CurrentTerms() const override {
    const int gift = TemplateText::VIDEO_SHOP_DIA_REWARD;
    const auto report = [](UserInfoManager& user) {
      ReportCurrencies(user);
      user.LogFreeGrant("add_seal_log", 1, "seal_movie");
    };
    return {.grant = {UserKey::kAndroidSealFree, &UserInfoManager::FreeSeal, gift,
                      &rows::VideoTimes::shop_dia, "shop_seal",
                      FormatText(Message::RECV_SEAL_REWAD, gift), report},
            .coolTime = ScCommValuse::Get().seal_video_cool_time,
            .isFull = UserInfoManager::Instance().TotalSeal() >= Cap::MAX_SEAL,
            .refusal = Message::SEAL_MAX_OVER,
            .isReady = &UserInfoManager::isVideoShopDia,
            .age = &UserInfoManager::DeltaTimeVideoShopDia};
  }
};

}  // namespace

void ShopVideoItem::Init(DateTime datetime) {
  const Terms terms = CurrentTerms();
  const double age = (datetime - LastVideoTime(terms.grant.stamp)).TotalSeconds();
  UserInfoManager::Instance().*terms.age = static_cast<float>(age);
  // Only the age needs the server's time; from here the countdown runs in real time without
  // another request. With a cool time of 300 s, a video 100 s ago puts this 200 s ahead, and one
  // 400 s ago puts it 100 s back, which makes the offer ready at once.
  readyAt_ = Time::RealNow() + (terms.coolTime - age);
  UpdateTime();
}

void ShopVideoItem::Update() {
  // Until Init has run, readyAt_ is empty, and this check keeps UpdateTime from reading it. The
  // display is refreshed about ten times a second at most.
  if (readyAt_ && Time::RealNow() - timer_ > kTickSeconds) UpdateTime();
}

void ShopVideoItem::UpdateTime() {
  timer_ = Time::RealNow();
  const double remaining = *readyAt_ - timer_;
  const bool ready = remaining <= 0;
  UserInfoManager::Instance().*CurrentTerms().isReady = ready;
  CheckMark->SetActive(ready);
  ActiveBtn->SetActive(ready);
  InActiveBtn->SetActive(!ready);
  textTime->Owner().SetActive(!ready);
  // The cast drops the fraction and VideoWaitText the odd seconds, so the last minute reads 0
  // hours and 0 minutes.
  if (!ready) textTime->SetText(VideoWaitText(static_cast<int>(remaining)));
}

void ShopVideoItem::OnClickVideoDia() {
  if (granting_) return;
  const Terms terms = CurrentTerms();
  // Asked before the video, so that nobody watches one for a balance that is already full.
  if (terms.isFull) {
    DialogManager::Instance().AddDialog("DefaultOk", terms.refusal, {}, Dialog::BLACK_MASK);
    return;
  }
  VideoManager::Instance().PlayVideo(Callback(&ShopVideoItem::RewardVideo));
}

void ShopVideoItem::RewardVideo() {
  granting_ = true;
  // The terms are read again after the video, so a coin gift fits the room there is now, not the
  // room at the time of the tap.
  GiveVideoGrant(CurrentTerms().grant, Callback(&ShopVideoItem::OnGranted));
}

void ShopVideoItem::OnGranted(std::optional<DateTime> stamp) {
  granting_ = false;
  // The profile outlives this screen, so it is updated before the check for destruction. What
  // follows that check touches the scene.
  if (stamp) {
    UserInfoManager::Instance().shopTimeStamp_ = *stamp;
    UserInfoManager::Instance().*CurrentTerms().isReady = false;
  }
  if (IsDestroyed()) return;
  // Done without a stamp too: the credit may have gone through when only the time request failed.
  Owner().GetInParents<ShopDlg>()->UpdateLabel();
  if (stamp) Init(*stamp);
}

void ShopVideoItem::Bind(Binder& bind) {
  BIND_FIELD(ActiveBtn);
  BIND_FIELD(InActiveBtn);
  BIND_FIELD(textTime);
  BIND_FIELD(CheckMark);
  BIND_METHOD(OnClickVideoDia);
}

REGISTER_COMPONENT(ShopCoinItemAd);
REGISTER_COMPONENT(ShopHeartItemAd);
REGISTER_COMPONENT(SealItemAdNew);
