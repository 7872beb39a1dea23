// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "framework/player/video_stamps.h"
#include "network/client/routine_handler.h"
#include "network/models/keys.h"
#include "network/shared/template_text.h"
#include "platform/backend/backend.h"
#include "platform/ui/ui_panel.h"
#include "shop/booster/booster_activation.h"
#include "shop/dialog/shop_dlg.h"
#include "shop/exchange/item_purchase.h"
#include "shop/exchange/mini_item_shop_panel.h"
#include "shop/videos/play_video_button.h"
#include "shop/videos/video_grant.h"
#include "support/player_test.h"

namespace {

namespace Cap = TemplateText::GAME_VALUE;

// A server that holds the player at the item cap by refusing.
RuleTask RefuseAtItemCap(APIItemBuyReq, BackendService&) {
  // Installed through ItemPurchaseRule() in the item cap test. The request gets past the client's
  // own check there, so the refusal comes from the server's answer.
  co_return BackendService::Fail(ResponseCode::MAX_ITEM);
}

// Passes the coroutine's result out through a pointer, so the optional must outlive the task. It
// stays empty until ActivateBooster has finished, which lets the caller use has_value() as the
// sign of completion.
Task Activate(int boosterId, std::optional<BoosterActivation>* outcome) {
  *outcome = co_await ActivateBooster(boosterId);
}

class ShopTest : public PlayerTest {
 protected:
  static UserInfoManager& User() { return UserInfoManager::Instance(); }

  // Writes the record first and then loads the profile, so that User() and the server agree. Set
  // fields of User() by hand after this call, not before. A failed ASSERT_TRUE leaves only this
  // helper: the profile is not loaded, but the test body goes on.
  void Give(backend::TextMap record) {
    ASSERT_TRUE(Await(backend::WriteUserData(std::move(record))));
    LoadProfile();
  }

  // Waits until the target takes taps and a further 0.3 seconds before the tap, so callers need no
  // wait of their own between opening a dialog and pressing its button.
  void TapWhenReady(const std::string& target) {
    Play("until tappable " + target + "\nwait 0.3\ntap " + target);
  }

  // Also taps the message away, so the next step does not find DefaultOk lying over the button it
  // wants.
  void ExpectMessage(const std::string& text) {
    Play("until text \"" + text + "\"\nkeep-tapping DefaultOk/Ok until not dialog DefaultOk");
  }

  // Returns with ShopDlg closed and the booster dialog showing its idle text, so a tap or a
  // reading of the profile may follow at once.
  void OpenBoosters() {
    OpenShop(ShopTab::ITEM);
    Play("wait 1\nkeep-tapping ShopDlg/Close until not dialog ShopDlg");
    DialogManager::Instance().AddDialog("BoosterShopDlg");
    Play("until text \"未使用\"");
  }
};

// The balances are raised in memory only, each to one above its cap. Purchases and videos must
// both refuse, and the expected text is the ending that the messages for items, coins and hearts
// share.
TEST_F(ShopTest, BalancesAboveTheirCapsRefuse) {
  User().FreeCoin = Cap::MAX_COIN + 1;
  User().Heart = Cap::MAX_HEART + 1;
  User().SetItemsUser(1, Cap::MAX_ITEM + 1);
  const std::pair<ShopTab, const char*> offers[] = {{ShopTab::ITEM, "Item1/Buy"},
                                                    {ShopTab::COIN, "Coin1/Buy"},
                                                    {ShopTab::COIN, "CoinVideo/Watch"},
                                                    {ShopTab::HEART, "Heart1/Buy"},
                                                    {ShopTab::HEART, "HeartVideo/Watch"}};
  for (const auto& [tab, button] : offers) {
    OpenShop(tab);
    Play("wait 1");
    TapWhenReady(button);
    ExpectMessage("はこれ以上持てないゾ");
  }
  // The loop opens the shop five times without closing it, so this shows that OpenShop turns the
  // open dialog to another tab and does not stack a second one.
  EXPECT_EQ(DialogManager::Instance().GetDialogs("ShopDlg").size(), 1u);
}

// Just below each cap, a pack whose whole would not fit is refused with the cap's message before
// anything is asked or paid, as at the cap.
TEST_F(ShopTest, APackThatWouldPassItsCapIsRefusedUnpaid) {
  // Coins and stones go into the record, because the end of the test reads them back there. Hearts
  // and items are set in memory afterwards, since Give loads the profile.
  Give({{"coin_free", std::to_string(Cap::MAX_COIN - 1)}, {"android_seal_free", "100"}});
  User().Heart = Cap::MAX_HEART - 1;
  // Item1 is a pack of three, as the next test shows, so one below the cap it would reach MAX_ITEM
  // + 2.
  User().SetItemsUser(1, Cap::MAX_ITEM - 1);
  const std::pair<ShopTab, const char*> offers[] = {
      {ShopTab::ITEM, "Item1/Buy"}, {ShopTab::COIN, "Coin1/Buy"}, {ShopTab::HEART, "Heart1/Buy"}};
  for (const auto& [tab, button] : offers) {
    OpenShop(tab);
    Play("wait 1");
    TapWhenReady(button);
    // Checked while the refusal is about to show or already shows: the question of whether to buy
    // must not have come up.
    Play("expect not dialog DefaultYesNo");
    ExpectMessage("はこれ以上持てないゾ");
  }
  EXPECT_EQ(User().GetItemCount(1), Cap::MAX_ITEM - 1);
  Play("expect record android_seal_free 100\nexpect record coin_free " +
       std::to_string(Cap::MAX_COIN - 1));
}

TEST_F(ShopTest, SellsWhileTimeStandsStillAndReportsClose) {
  Give({{"coin_free", "1500"}});
  const int held = User().GetItemCount(1);
  std::string reported;
  // The callback receives the name of the button that closed the dialog. STOP_TIME_SCAIL brings
  // the time scale to 0, so the whole purchase below has to work without game time passing.
  OpenShop(
      ShopTab::ITEM, [&](const std::string& button) { reported = button; },
      Dialog::STOP_TIME_SCAIL | Dialog::BLACK_MASK);
  TapWhenReady("Item1/Buy");
  TapWhenReady("DefaultYesNo/Yes");
  ExpectMessage("時計を3個ゲットしたゾ！");
  // Read while the shop is still open, after the confirmation and the message have closed: neither
  // may have set time going again.
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 0);
  EXPECT_EQ(User().GetItemCount(1), held + 3);
  TapWhenReady("ShopDlg/Close");
  EXPECT_EQ(reported, "Close");
}

TEST_F(ShopTest, MayCloseBeforeItsAnswersArrive) {
  OpenShop(ShopTab::COIN);
  // Long enough for the dialog to start, too short for its answers. Those then arrive for a dialog
  // that is gone, and the second shop must still show its packs.
  Play("wait 0.02");
  DialogManager::Instance().CloseAll(false);
  OpenShop(ShopTab::COIN);
  Play("until text \"夢の欠片16,500個\"");
}

TEST_F(ShopTest, TheCoinVideoNamesWhatFitted) {
  // From 99,998,000 there is room for 1,999 coins up to 99,999,999. The message has to name this
  // credited amount, and the record has to end exactly there.
  Give({{"coin_free", "99998000"}});
  OpenShop(ShopTab::COIN);
  TapWhenReady("CoinVideo/Watch");
  ExpectMessage("夢の欠片を1999個ゲットしたゾ！");
  Play("expect record coin_free 99999999");
}

TEST_F(ShopTest, AGrantThatIsNotWrittenStartsNoCooldown) {
  OpenShop(ShopTab::SEAL);
  TapWhenReady("SealVideo/Watch");
  // The member pointer picks which video's time is read. Stamp and stones are taken while the
  // video is still up, so they are the values from before any grant.
  const DateTime stamp = LastVideoTime(&rows::VideoTimes::shop_dia);
  const int stones = User().TotalSeal();
  // The network goes down only once the video can be closed, so the video itself plays and it is
  // the grant that fails.
  Play("until tappable CloseVideo\nnetwork off");
  ExpectMessage("ネットの状態が不安定だゾ");
  // A cooldown would have made the button untappable, so this checks on screen what the stamp
  // checks in the data.
  Play("expect tappable SealVideo/Watch");
  EXPECT_EQ(LastVideoTime(&rows::VideoTimes::shop_dia), stamp);
  EXPECT_EQ(User().TotalSeal(), stones);
}

// The price comes to 12, since 15 stones leave 3. All 10 paid stones go first and the other 2 come
// from the free ones: 5 - 2 = 3.
TEST_F(ShopTest, ABoosterTakesPaidStonesFirst) {
  Give({{"android_seal", "10"}, {"android_seal_free", "5"}});
  OpenBoosters();
  TapWhenReady("Booster2/Buy");
  TapWhenReady("DefaultYesNo/Yes");
  Play("until object Running\nexpect record android_seal 0\nexpect record android_seal_free 3");
  EXPECT_EQ(User().TotalSeal(), 3);
}

TEST_F(ShopTest, ABoosterThatStillRunsIsTakenOverWithoutCharge) {
  // Built from the server's time, not the device's, so that the server sees the booster as running
  // for another hour.
  const DateTime expiry = Await(backend::ReadServerTime())->AddSeconds(3600);
  Give({{"android_seal", "0"},
        {"android_seal_free", "30"},
        {"booster", R"({"field":[{"category":"PLAYER_UNIT_EXP","expiry_at":")" + expiry.ToString() +
                        R"("}]})"}});
  // Makes the client believe that nothing runs while the record says otherwise. Only the server's
  // answer can then lead to ALREADY_RUNNING.
  User().BoosterSec = 0;
  std::optional<BoosterActivation> outcome;
  RoutineHandler::StartStaticRoutine(Activate(2, &outcome));
  ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));

  EXPECT_EQ(outcome->outcome, BoosterActivation::Outcome::ALREADY_RUNNING);
  // The second of waiting gives a late charge time to reach the record before it is read.
  Play("wait 1\nexpect record android_seal_free 30");
  EXPECT_EQ(User().TotalSeal(), 30);
  EXPECT_EQ(User().boosterExpiry_at_.ToString(), expiry.ToString());
  // Five seconds of leeway, because time has passed since the expiry was worked out.
  EXPECT_NEAR(User().BoosterSec, 3600, 5);
}

TEST_F(ShopTest, TheVideoBoosterIsStampedOnlyOnceItRuns) {
  OpenBoosters();
  const DateTime stamp = LastVideoTime(&rows::VideoTimes::booster);
  TapWhenReady("Booster4/Watch");
  Play("until tappable CloseVideo\nnetwork off");
  ExpectMessage("ネットの状態が不安定だゾ");
  EXPECT_EQ(LastVideoTime(&rows::VideoTimes::booster), stamp);

  Play("network on");
  TapWhenReady("Booster4/Watch");
  // The text stops before the last digit, so it fits 00:29:50 to 00:29:59, the first ten seconds
  // of a half-hour booster.
  Play("until text \"00:29:5\"\nexpect not text \"再生可能まで\"");
  EXPECT_GT(LastVideoTime(&rows::VideoTimes::booster), stamp);
}

// By how long ago the last video was, as the dialog first reads the server's time: within the cool
// time the countdown runs on; past it, while the video's own booster would still run, it holds.
TEST_F(ShopTest, TheBoosterVideosCountdownRunsOnlyWithinTheCoolTime) {
  constexpr int kVideoBoosterSeconds = 1800;
  const int cool = static_cast<int>(ScCommValuse::Get().booster_video_cool_time);
  // A null first text means that the wait is over and the video must be on offer.
  struct Case {
    int secondsAgo;  // one more, since the dialog read its time a moment before
    const char* first;
    const char* later;  // after five seconds more
  };
  // The wait shown is the cool time plus 1800 less secondsAgo. The last row gives 1801 seconds, so
  // 30 minutes, and five seconds later 1796, so 29. The middle row has 2 seconds left, which would
  // run out during the wait, yet the button must stay locked because the countdown holds.
  const Case cases[] = {
      {cool + kVideoBoosterSeconds + 1, nullptr, nullptr},
      {cool + kVideoBoosterSeconds - 2, "再生可能まで0時間0分", "再生可能まで0時間0分"},
      {cool - 1, "再生可能まで0時間30分", "再生可能まで0時間29分"},
  };
  for (const Case& row : cases) {
    OpenBoosters();
    const DateTime now = *Await(backend::ReadServerTime());
    // Stamped after the dialog has opened, so the dialog must follow the stamp as it changes.
    // Closing it at the end of the round makes the next one read the server's time afresh.
    StampVideo(&rows::VideoTimes::booster, now.AddSeconds(-row.secondsAgo));
    if (!row.first) {
      Play("until tappable Booster4/Watch 1");
    } else {
      Play(
          fmt::format("until text \"{}\" 1\nwait 5\nexpect text \"{}\"\n"
                      "expect not tappable Booster4/Watch",
                      row.first, row.later));
    }
    Play("keep-tapping BoosterShopDlg/Close until not dialog BoosterShopDlg");
  }
}

TEST_F(ShopTest, TheRaidVideoGivesAPointAndStartsItsCountdown) {
  OpenBoosters();
  const int points = User().RaidHeart;
  // The object carries nothing but the button component, and the click is called directly, so the
  // flow is tested without the scene that normally holds it.
  SceneObject::Create("RaidVideo")->Add<PlayVideoButton>()->OnClickVideo();
  TapWhenReady("DefaultYesNo/Yes");
  ExpectMessage("虹のペタロをゲットしたゾ！");
  Play("wait 1\nexpect record raid_heart " + std::to_string(points + 1));
  EXPECT_NEAR(User().remain_time_video_raid_heart, ScCommValuse::Get().raidheart_video_cool_time,
              5);
}

TEST_F(ShopTest, TheCompactExchangeBuysOrTurnsToTheCoinTab) {
  // Enough for one pack of Item3 but not for two. The second confirmation therefore leads to the
  // coin page, and the count at the end has risen by a single pack of three.
  Give({{"coin_free", "1200"}});
  const int meteors = User().GetItemCount(5);
  DialogManager::Instance()
      .AddDialog<MiniItemShopPanel>("MiniItemShopDlg")
      ->SetUserInfoMng(&User());
  TapWhenReady("Item3/Buy");
  TapWhenReady("DefaultYesNo/Yes");
  TapWhenReady("Item3/Buy");
  TapWhenReady("DefaultYesNo/Yes");
  Play("until object CoinPage");
  EXPECT_EQ(User().GetItemCount(5), meteors + 3);
}

TEST_F(ShopTest, TheItemPageKeepsItsOwnCoinCountGrouped) {
  OpenShop(ShopTab::ITEM);
  Play("wait 1");
  // The page refreshes the count by itself, also with the dialog's own refresh stopped.
  DialogManager::Instance().GetDialogs("ShopDlg").at(0)->Get<ShopDlg>()->SetEnabled(false);
  // With Coin at 0 the total is FreeCoin alone. The rows cover two separators, zero, and the
  // largest number that needs none.
  for (const auto& [coins, shown] : {std::pair{1234567, "1,234,567"}, {0, "0"}, {999, "999"}}) {
    User().Coin = 0;
    User().FreeCoin = coins;
    Play(std::string("wait 0.2\nexpect text \"") + shown + "\"");
  }
}

TEST_F(ShopTest, TheCompactExchangeLiesAboveItselfAndCountsOnRealTime) {
  const Ref<MiniItemShopPanel> shop = DialogManager::Instance().AddDialog<MiniItemShopPanel>(
      "MiniItemShopDlg", {}, {}, Dialog::STOP_TIME_SCAIL);
  shop->SetUserInfoMng(&User());
  Play("wait 0.5");
  const int depth = shop->Get<UIPanel>()->Depth();
  // Each row has a panel of its own, which must lie one step above the dialog's panel to be drawn
  // over it.
  for (const char* row : {"Item1", "Item2", "Item3", "Item4"}) {
    EXPECT_EQ(shop->Owner().FindDescendant(row)->Get<UIPanel>()->Depth(), depth + 1) << row;
  }
  User().Coin = 0;
  User().FreeCoin = 4321;
  // The count must refresh although the dialog has stopped game time. Unlike the item page, it is
  // written without separators.
  Play("wait 0.2\nexpect text \"4321\"");
}

TEST_F(ShopTest, AnItemCapRefusalSaysSoAndChangesNothing) {
  Give({{"coin_free", "1500"}});
  // Set before the purchase. The held count is below the cap, so the client asks and sends as
  // usual and learns of the cap only from the answer.
  ItemPurchaseRule() = RefuseAtItemCap;
  const int held = User().GetItemCount(1);
  const int coins = User().TotalCoin();
  OpenShop(ShopTab::ITEM);
  TapWhenReady("Item1/Buy");
  TapWhenReady("DefaultYesNo/Yes");
  Play("until text \"これ以上持てないゾ\"\nexpect not text \"ゲットしたゾ\"");
  ExpectMessage("これ以上持てないゾ");
  Play("expect text \"現在" + std::to_string(held) + "個\"\nexpect record coin_free 1500");
  EXPECT_EQ(User().GetItemCount(1), held);
  EXPECT_EQ(User().TotalCoin(), coins);
}

TEST_F(ShopTest, OpensAWebPageOverItself) {
  OpenShop(ShopTab::ETC);
  Play("wait 1");
  DialogManager::Instance().GetDialog<ShopDlg>("ShopDlg")->OpenWebUrl(
      "ご利用規約", "https://lantern-lane.invalid/page/terms.html?from=shop");
  // Once the viewer is closed, the shop must still be open and its close button must take taps
  // again, so nothing invisible may be left over it.
  Play(R"(until text "ご利用規約"
          expect text "ランタンレーンは無料であそべます"
          tap WebViewer/Close
          until not object WebViewer
          expect dialog ShopDlg
          expect tappable ShopDlg/Close)");
}

TEST_F(ShopTest, AsksForItsCataloguesOnceARun) {
  OpenShop(ShopTab::HEART);
  Play("until text \"ペタロ5本\"");
  OpenShop(ShopTab::COIN);
  Play("until text \"夢の欠片5,000個\"\nkeep-tapping ShopDlg/Close until not dialog ShopDlg");
  OpenBoosters();
  Play("until text \"+3時間\"\nkeep-tapping BoosterShopDlg/Close until not dialog BoosterShopDlg");

  // Emptied only after each catalogue has been shown once. If a dialog asked the server again, its
  // packs would be missing below, so the texts prove that the first answers are kept.
  for (const char* name : {CatalogName::kCoin, CatalogName::kHeart, CatalogName::kBooster}) {
    SetCatalog(name, {});
  }
  OpenShop(ShopTab::COIN);
  Play("until text \"夢の欠片5,000個\"\ntap HeartTab\nuntil text \"ペタロ5本\"");
  Play("keep-tapping ShopDlg/Close until not dialog ShopDlg");
  DialogManager::Instance().AddDialog("BoosterShopDlg");
  Play("until text \"未使用\"\nuntil text \"+3時間\"");
}

}  // namespace

// The shop's videos and the booster's video write the wait alike: whole hours, then minutes.
TEST(VideoWait, CountsWholeHoursAndMinutes) {
  // Rows sit on both sides of each step: 59 and 60 seconds, 3599 and 3600. Leftover seconds are
  // dropped, so 3661 reads 1 hour 1 minute, and a full day stays 24 hours because there is no unit
  // for days.
  const std::pair<int, const char*> cases[] = {
      {0, "再生可能まで0時間0分"},     {1, "再生可能まで0時間0分"},
      {59, "再生可能まで0時間0分"},    {60, "再生可能まで0時間1分"},
      {3599, "再生可能まで0時間59分"}, {3600, "再生可能まで1時間0分"},
      {3661, "再生可能まで1時間1分"},  {86399, "再生可能まで23時間59分"},
      {86400, "再生可能まで24時間0分"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(VideoWaitText(seconds), text) << seconds;
}
