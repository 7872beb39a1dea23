// SPDX-License-Identifier: GPL-3.0-or-later
#include "../startup/lobby_test.h"
#include "framework/core/cds.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/services/sound_manager.h"
#include "network/models/news_models.h"
#include "network/records/account_records.h"
#include "platform/device/desktop.h"
#include "platform/device/device_file.h"
#include "platform/device/identity.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/storage/kept_file.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_slider.h"
#include "server/server.h"
#include "shop/account/account_removal.h"
#include "shop/account/migration_preview.h"
#include "shop/news/detail_news.h"
#include "shop/options/setup_file.h"
#include "support/player_test.h"

class OptionsTest : public PlayerTest {
 protected:
  void Open(std::string_view dialog) {
    DialogManager::Instance().AddDialog(dialog);
    Play("wait 1");
  }

  void SetNews(int count, int view) {
    NewsInfo table;
    for (int i = 0; i < count; ++i) {
      const std::string code = std::to_string(i);
      table.field.push_back({.code = code,
                             .title = "件" + code + "号",
                             .desc = "本文" + code,
                             .start_at = "2020-01-01 00:00:00",
                             .end_at = "2999-01-01",
                             .important = i,
                             .view = view});
    }
    host_->LocalServer().AllTables().Set(server::TableKind::kServer, "news", json::Write(table));
  }

  static Ref<SceneObject> Within(std::string_view dialog, std::string_view name) {
    return DialogManager::Instance().GetDialog(dialog)->FindDescendant(name);
  }
  // A panel that nothing opens, alone on an empty screen.
  Ref<SceneObject> Put(const std::string& panel) {
    Scene::Load("Fixture/Stand");
    Play("until scene Stand");
    const Ref<SceneObject> made =
        Instantiate(Resources().LoadTemplate(panel), Scene::Find("Stand"));
    Play("wait 0.1");
    return made;
  }
  static void Store(bool bgm, bool se, bool noti) {
    SetupFile stored;
    stored.Set("bgm", bgm);
    stored.Set("se", se);
    stored.Set("noti", noti);
    stored.Save();
  }
};

TEST_F(OptionsTest, ShowingTheSwitchesKeepsWhatIsStored) {
  Store(true, false, true);
  Open("OptionDlg");
  EXPECT_TRUE(SetupFile().IsOn("noti"));
  EXPECT_FALSE(SetupFile().IsOn("se"));

  Play("tap OptionDlg/Music");
  EXPECT_TRUE(SoundManager::Instance().IsBgmMute());
  EXPECT_FALSE(SetupFile().IsOn("bgm"));
  EXPECT_TRUE(SetupFile().IsOn("noti"));
}

// The small panel follows what is heard, not the file, and writes the two sounds alone.
TEST_F(OptionsTest, TheSetupPanelShowsWhatIsHeardAndLeavesTheNotificationsAlone) {
  Store(true, false, true);
  SoundManager& sound = SoundManager::Instance();
  sound.BgmMute(false);
  sound.EffectMute(true);
  const Ref<SceneObject> panel = Put("Options/SetupPanel");
  Play("expect object Music/Mark\n expect not object Effects/Mark\n expect not object SignOut");
  EXPECT_TRUE(SetupFile().IsOn("bgm"));
  EXPECT_FALSE(SetupFile().IsOn("se"));

  Play("tap Effects");
  EXPECT_FALSE(sound.IsSeMute());
  Play("tap Music");
  EXPECT_TRUE(sound.IsBgmMute());
  EXPECT_FALSE(SetupFile().IsOn("bgm"));
  EXPECT_TRUE(SetupFile().IsOn("se"));
  EXPECT_TRUE(SetupFile().IsOn("noti"));

  // Shown again, it turns on what is heard and turns nothing off.
  sound.BgmMute(false);
  sound.EffectMute(true);
  panel->SetActive(false);
  panel->SetActive(true);
  Play("wait 0.1\n expect object Music/Mark\n expect object Effects/Mark");

  panel->FindChild("SignOut")->SetActive(true);
  Play("tap SignOut\n expect not object SignOut");
}

TEST_F(OptionsTest, ANoticeShownWholeIsReadOnce) {
  NewMarks(NewMarkManager::NEWS).AddData("lamp");
  const Ref<SceneObject> panel = Put("News/DetailNews");
  const rows::News news{
      .code = "lamp", .title = "灯りの日", .desc = "街道に灯りがともるゾ", .end_at = "2099-12-31"};
  const Ref<UIRect> mark = UIRect::On(*panel->FindChild("Mark"));
  panel->Get<DetailNews>()->OpenNews(news);
  Play(R"(
    expect text "灯りの日"
    expect text "街道に灯りがともるゾ"
    expect text "2099-12-31")");
  EXPECT_FLOAT_EQ(mark->Alpha(), 1);
  EXPECT_FALSE(NewMarks(NewMarkManager::NEWS).IsNewById("lamp"));
  panel->Get<DetailNews>()->OpenNews(news);
  EXPECT_FLOAT_EQ(mark->Alpha(), 0);
}

TEST_F(OptionsTest, NewsComesInPagesOfTenAndReadingClearsTheBadge) {
  SetNews(25, 1);
  Open("OptionDlg");
  Open("NewsPopupPanel");
  std::vector<int> counts;
  for (const auto& page : Within("NewsPopupPanel", "Pages")->Children()) {
    counts.push_back(page->FindDescendant("Titles")->ChildCount());
  }
  EXPECT_EQ(counts, (std::vector{10, 10, 5}));
  Play(
      "expect object NewsBadge\n expect text \"【重要】件1号\"\n expect not text "
      "\"【重要】件2号\"");
  Play("tap \"件0号\"\n wait 0.2\n expect text \"2020/01/01 09:00\"");
  Play("tap \"件1号\"\n wait 0.2\n expect text \"本文1\"\n expect not text \"本文0\"");

  for (int i = 2; i < 25; ++i) {
    if (i % 10 == 0) Play("tap NextPage\n wait 1");
    const std::string title = "\"件" + std::to_string(i) + "号\"";
    Play("tap " + title + "\n wait 0.2\n tap NewsPage/Body\n wait 0.5");
  }
  Play("expect not object NewsBadge");
}

// Where no browser opens the official site, the player is told so and shown its address.
TEST_F(OptionsTest, ASiteThatNoBrowserOpensIsShownInstead) {
  Open("OptionDlg");
  Play("tap Site\nwait 0.5\nexpect opened https://\nexpect not dialog DefaultOk");
  device::SetNothingOpensAddresses(true);
  Play("tap Site\nuntil text \"ブラウザがひらけなかったゾ\"\nexpect text \"https://\"");
  Play("keep-tapping DefaultOk/Ok until not dialog DefaultOk\nexpect dialog OptionDlg");
}

TEST_F(OptionsTest, NewsWithNothingToShowMakesNoPage) {
  SetNews(3, 0);
  Open("NewsPopupPanel");
  EXPECT_EQ(Within("NewsPopupPanel", "Pages")->ChildCount(), 0);
  Play("expect not object NextPage\n expect not object PreviousPage\n tap NewsPopupPanel/Close");
}

// The arrows show only where they lead somewhere: none for one page, and at each end only the one
// that leads back.
TEST_F(OptionsTest, TheNewsArrowsShowOnlyWhereThereIsAPage) {
  const std::pair<int, const char*> cases[] = {
      {4, "wait 1\n expect not object PreviousPage\n expect not object NextPage"},
      {25,
       "wait 1\n expect not object PreviousPage\n tap NextPage\n wait 1\n expect object "
       "PreviousPage\n tap NextPage\n wait 1\n expect not object NextPage\n tap PreviousPage"},
  };
  for (const auto& [count, steps] : cases) {
    SetNews(count, 1);
    Open("NewsPopupPanel");
    Play(steps);
    Play("tap NewsPopupPanel/Close\n wait 1");
  }
}

TEST_F(OptionsTest, OneAnswerAtATimePushesTheLaterQuestionsDown) {
  Open("FAQDlg");
  const auto items = Within("FAQDlg", "Items")->Children();
  const auto gapAfter = [&](int i) {
    return items[i]->LocalPosition().y - items[i + 1]->LocalPosition().y;
  };
  const float folded = gapAfter(0);
  Play("tap \"ペタロとは何ですか？\"\n wait 0.2");
  Play("tap \"夢の欠片と夢の石はどこで\"\n wait 0.2");
  for (const int i : {0, 1, 2}) EXPECT_FLOAT_EQ(gapAfter(i), folded);
  EXPECT_FLOAT_EQ(gapAfter(3), folded + 125);
  EXPECT_NEAR(Within("FAQDlg", "ScrollBar")->Get<UIScrollBar>()->Value(), 3 / (items.size() + 0.5),
              0.001);
}

TEST_F(OptionsTest, TheSupportFormOpensAnEscapedMailWithoutTheSignInId) {
  UserInfoManager::Instance().DeviceUniqueIdentifier = device::UniqueIdentifier();
  Open("SupportDlg");
  Play("tap Agree\n tap Agreement/Next\n wait 0.1\n tap Category\n tap Item3");
  Play("expect text \"【@example.com】からのメール\"");
  Play("tap Form/Message\n type a b+c&d\n wait 0.1\n tap Form/Send");
  const std::string mail = device::OpenedAddresses().at(0);
  EXPECT_TRUE(
      mail.starts_with("mailto:support@example.com?subject=%E3%81%9D%E3%81%AE%E4%BB%96&body=a%20b%"
                       "2Bc%26d%0AUserID%3A%20"))
      << mail;
  EXPECT_TRUE(mail.ends_with("Device%20ID%3A%20" + device::UniqueIdentifier() + "%0A")) << mail;
  EXPECT_FALSE(Contains(mail, device::SignInId()));
}

// Where no mail application takes the form, the player is told whom to write to, and the form
// stays.
TEST_F(OptionsTest, AMailThatNothingOpensTellsWhereToWrite) {
  device::SetNothingOpensAddresses(true);
  Open("SupportDlg");
  Play("tap Agree\n tap Agreement/Next\n wait 0.1\n tap Form/Message\n type hello\n wait 0.1");
  Play("tap Form/Send\n until text \"メールアプリがひらけなかったゾ\"");
  Play("expect text \"support@example.com\"");
  Play("keep-tapping DefaultOk/Ok until not dialog DefaultOk\n expect tappable Form/Send");
  EXPECT_TRUE(device::OpenedAddresses().empty());
}

TEST_F(OptionsTest, EachPromotionResultHasItsMessage) {
  server::Tables& tables = host_->LocalServer().AllTables();
  std::string codes = *tables.Find(server::TableKind::kServer, "promotion_code");
  codes.insert(codes.find('[') + 1,
               R"({"code":"OLD","title":"","rewards":[],"starts_monthly_pass":false,"event_id":0,)"
               R"("start_date":"2020-01-01 00:00:00","end_date":"2021-01-01 00:00:00"},)");
  tables.Set(server::TableKind::kServer, "promotion_code", codes);
  Open("OptionDlg");
  Play("tap SerialCode");
  const std::pair<std::string, std::string> cases[] = {
      {"LAN-TERN", "コードが正しく認証されたゾ。アイテムを送ったゾ。"},
      {"lantern", "このコードは既に使用済みだゾ"},
      {"LAMP", "コードが無効だゾ。シリアルコードを確認してね"},
      {"OLD", "このコードは有効期限が切れてるゾ。残念…"},
      {"HANABI", "コードが正しく認証されたゾ。"},
      {"HANA-BI", "既に使用済みのイベントコードです。"},
      {"LAMP2", "コードが無効だゾ"},
      {"LAMP3", "コードが無効だゾ"},
      {"LAMP4", "コードが無効だゾ"},
      {"LAMP5", "コードが無効だゾ"},
      // After five wrong codes even a right one is turned away for a while, and the player is told
      // why rather than that it is wrong.
      {"TOMORI", "しばらく待ってから、もう一度ためしてね"},
  };
  for (const auto& [code, message] : cases) {
    Within("OptionDlg", "Code")->Get<UIInput>()->SetValue(code);
    Play("tap PromotionCode/Send\n until text \"" + message +
         "\"\n keep-tapping DefaultOk/Ok until not dialog DefaultOk");
  }
  EXPECT_EQ(Within("OptionDlg", "Code")->Get<UIInput>()->Value(), "TOMORI");
}

TEST(MigrationPreview, PaidBalancesStayOnTheirPlatform) {
  rows::MigrationPreview account{7, "あかり", 1, 2, 100, 20, 5000, 300, "ANDROID"};
  EXPECT_EQ(MigrationPreviewText(account, "ANDROID"),
            "Lv.7 あかり\n\n夢の石：120\n夢の欠片：5300\n\nデータ引継ぎを行いますか？");
  const std::string crossing = MigrationPreviewText(account, "IOS");
  EXPECT_TRUE(Contains(crossing, "夢の石：20\n夢の欠片：300\n"));
  EXPECT_TRUE(Contains(crossing, "[ff0000]"));
}

class AccountTest : public LobbyTest {
 protected:
  AccountTest() { Play("include tests/journeys/steps/options.play"); }

  void PressRemove() { Play("tap OptionDlg/Remove\n tap RemoveCheck\n tap RemoveButton"); }
  static bool HasAcceptedTerms() { return CDS("ferms").CheckDataFileExists(); }
  static bool HasBeginnerMissions() { return CDS("beginner_mission").CheckDataFileExists(); }
};

TEST_F(AccountTest, RemovalCompletesEvenWhenTheUnlinkFails) {
  CDS chosenTeam("TeamIndex");
  chosenTeam.AddData("teamIndex", 1);
  chosenTeam.Save();
  CDS("beginner_mission").Save();
  failOn_ = "unlink";
  PressRemove();
  Play("until dialog RemovedDlg");
  EXPECT_EQ(failOn_, "");
  EXPECT_FALSE(backend::IsSignedIn());

  Play("keep-tapping RemovedDlg/Ok Skip until dialog ConfirmTermsDlg");
  EXPECT_FALSE(HasAcceptedTerms());
  EXPECT_FALSE(HasBeginnerMissions());
  EXPECT_EQ(User().currentEquipTeamIndex, 0);
  EXPECT_TRUE(SetupFile().IsOn("bgm"));
  EXPECT_EQ(User().PlayerId, "");
  EXPECT_TRUE(NewMarks(NewMarkManager::NEWS).List.empty());
  EXPECT_EQ(Scene::FindAll<UserInfoManager>().size(), 1u);
  EXPECT_EQ(Scene::FindAll<DialogManager>().size(), 1u);
  EXPECT_EQ(Scene::FindAll<SceneManager>().size(), 1u);
}

TEST_F(AccountTest, AFailedRemovalClosesItsDialogAndDeletesNothing) {
  Play("network off");
  PressRemove();
  Play("until dialog NetworkErrorDlg 120");
  NetworkProcesser::ClearRetryList();
  Play("until not dialog RunningRemoveDlg\n expect not dialog RemovedDlg");
  EXPECT_TRUE(HasAcceptedTerms());
}

TEST_F(AccountTest, TheCopiedIdAndPasswordMoveTheAccountToANewDevice) {
  Play("record coin_free 4321\n tap OptionDlg/Migration\n tap ShowId\n wait 1\n tap CopyId");
  // Each copy says so.
  Play(
      "until text \"引き継ぎIDをコピーしたゾ\"\n keep-tapping DefaultOk/Ok until not dialog "
      "DefaultOk");
  const std::string id = device::Clipboard();
  EXPECT_EQ(std::ranges::count(id, '-'), 3);
  Play("tap CopyPassword\n until text \"パスワードをコピーしたゾ\"");
  Play("keep-tapping DefaultOk/Ok until not dialog DefaultOk");
  const std::string password = device::Clipboard();

  // The other device is this installation once its key is gone.
  const std::string firstDevice = device::SignInId();
  std::filesystem::remove(device::DeviceFile("sign_in_id"));
  std::filesystem::remove(KeptFile::CopyOf(device::DeviceFile("sign_in_id")));
  backend::ForgetCredentials();
  RestartWithoutAccount();
  Play(
      "keep-tapping Skip ConfirmTermsDlg/YES IsNewUserDlg/Continue until dialog "
      "MigrationInputDlg\n wait 1");
  Play("tap MigrationInputDlg/Id\n type " + id + "\n tap MigrationInputDlg/Password\n type " +
       password);
  Play(
      "tap MigrationInputDlg/Ok\n until text \"夢の欠片：4321\"\n wait 0.5\n tap DefaultYesNo/Yes");
  Play(
      "until text \"引き継ぎが完了しました\"\n keep-tapping DefaultOk/Ok Skip until dialog "
      "ConfirmTermsDlg");
  Play(
      "keep-tapping ConfirmTermsDlg/YES until tappable touchtoNextScene\n include "
      "tests/journeys/steps/enter.play");
  Play("expect record coin_free 4321");
  EXPECT_FALSE(SignInAs(firstDevice).user_data.contains("nickname"));
}
