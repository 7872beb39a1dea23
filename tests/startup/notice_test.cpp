// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"
#include "network/models/news_models.h"
#include "platform/device/desktop.h"
#include "platform/json/json.h"
#include "startup/notice/notice_manager.h"
#include "startup/start_up_test.h"

namespace {

// Runs the daily bonus and the notices that follow it, from the title or by loading the Notice
// scene directly, with the tests' host supplying the data. Notices are loaded on the way to the
// download question, so SetNotices has to come before LoadUpToTheNotices or the tap on the title.
// The tests then look at NoticeManager, the addresses handed to the device and the requests sent.
constexpr char kPicture[] = "http://lantern-lane.invalid/web/notice/welcome.png";

class NoticeTest : public StartUpTest {
 protected:
  // Each is a picture's address and a link.
  void SetNotices(const std::vector<std::pair<std::string, std::string>>& addresses) {
    TitleDataNoticeBanner table;
    for (const auto& [picture, link] : addresses) {
      // The wide range of dates keeps every row current at the test's clock.
      table.field.push_back({"", "2020-01-01 00:00:00", "2099-01-01 00:00:00", picture, link, 1});
    }
    SetTitleData(TitleKey::kNoticeBanner, json::Write(table));
  }

  // Leaves out the download, which the notices do not need.
  void LoadUpToTheNotices() {
    Register();
    LoadUpToTheQuestion();
    SceneManager::PrepareReturnToTitle();
    Scene::Load("Notice");
  }
};

TEST_F(NoticeTest, TheSecondDayIsStampedAfterThePanelHasOpened) {
  const auto stamped = [](int day) {
    // Days count from 1, children from 0.
    return Scene::Find("Days")->Child(day - 1)->FindChild("Stamp")->IsActive();
  };
  LoadUpToTheNotices();
  Play("until tappable DailyBonus\n clock +86400");
  Scene::Load("Notice");
  // Waits for the old panel to go first; otherwise its button could satisfy the second condition
  // at once.
  Play("until not object DailyBonus\n until tappable DailyBonus");
  EXPECT_TRUE(stamped(1));
  EXPECT_FALSE(stamped(2));

  Play("wait 0.6");
  EXPECT_TRUE(stamped(2));
  EXPECT_FALSE(stamped(3));
}

TEST_F(NoticeTest, FollowsOnlyWebAddresses) {
  SetNotices({{"file:///etc/passwd", "mailto:someone@example.com"},
              {kPicture, "https://example.com/event"}});
  LoadUpToTheNotices();
  Play("keep-tapping DailyBonus DefaultOk/Ok until tappable GoContent\n tap GoContent");
  EXPECT_FALSE(NoticeManager::Instance().GetEffectiveHeadNotice()->image_);
  EXPECT_TRUE(device::OpenedAddresses().empty());

  // Closing the first notice reveals the second, whose link opens once and leaves the notice on
  // screen.
  Play("tap CloseNotice\n wait 0.2\n tap GoContent\n expect tappable CloseNotice");
  EXPECT_TRUE(NoticeManager::Instance().GetEffectiveHeadNotice()->image_);
  EXPECT_EQ(device::OpenedAddresses(), std::vector<std::string>{"https://example.com/event"});
}

TEST_F(NoticeTest, ARetryAfterAFailedPictureListsEachNoticeOnce) {
  SetNotices({{kPicture, ""}, {"http://lantern-lane.invalid/web/notice/missing.png", ""}});
  Register();
  Play("tap touchtoNextScene\n until dialog NetworkErrorDlg");
  // Both rows share one picture and still count as two. Rows kept from the failed attempt would
  // raise the count above 2.
  SetNotices({{kPicture, ""}, {kPicture, ""}});
  Play("keep-tapping NetworkErrorDlg/Retry until dialog DownLoadYesNo");
  EXPECT_EQ(NoticeManager::Instance().GetNoticeCount(), 2);
}

TEST_F(NoticeTest, AFailedMonthlyStepAdvancesOnceAndItsRetryNotAgain) {
  LoadUpToTheNotices();
  // Forgets the requests made while loading, so the counts below cover just the failure and its
  // retry.
  sent_.clear();
  failOn_ = "monthly_ticket_reward";
  Play("keep-tapping DailyBonus DefaultOk/Ok NetworkErrorDlg/Retry until tappable CloseNotice");
  EXPECT_EQ(Sent("monthly_ticket_reward"), 2);
  EXPECT_EQ(Sent(R"(["login_event","message"])"), 1) << "the login rewards are asked for once";
}

TEST_F(NoticeTest, ANoticeIsHiddenUntilTheLocalDayEnds) {
  NoticeManager& notices = NoticeManager::Instance();
  notices.SetNoSeeToday(12);
  // From noon, 43000 seconds lead to 23:56:40, still the same day; the 300 added below lead to
  // 00:01:40.
  Play("clock +43000");
  notices.AddNotice(12, kPicture, "");
  notices.AddNotice(13, kPicture, "");
  EXPECT_FALSE(notices.GetNotice(12));
  EXPECT_TRUE(notices.GetNotice(13));

  Play("clock +300");
  // Added again because the earlier call dropped the notice while it was hidden.
  notices.AddNotice(12, kPicture, "");
  EXPECT_TRUE(notices.GetNotice(12));
}

TEST_F(NoticeTest, GivingUpAFailedRequestLeadsToTheTitle) {
  LoadUpToTheNotices();
  // The network returns before Cancel is tapped, so the title is reached with a working
  // connection.
  Play(
      "network off\n until tappable NetworkErrorDlg/Cancel\n network on\n tap "
      "NetworkErrorDlg/Cancel");
  Play("until scene Title\n until tappable touchtoNextScene");
}

}  // namespace
