// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/cds.h"
#include "framework/core/scene_manager.h"
#include "framework/services/sound_manager.h"
#include "network/models/mission_models.h"
#include "platform/device/desktop.h"
#include "platform/json/json.h"
#include "platform/ui/ui_input.h"
#include "startup/missions/mission_beginner_manager.h"
#include "startup/start_up_test.h"

namespace {

// Plays the title scene, from the dialogs before registration to later sign-ins, and checks the
// screen, the stored data and the requests. Tests that need a player call Register first; the
// others prepare title data or stored settings before StartGame. ReturnToTitle only loads the
// scene again, while SignInAgain first calls PrepareReturnToTitle, and the tests rely on that
// difference to tell a plain return from a new sign-in.
class TitleTest : public StartUpTest {
 protected:
  void ReturnToTitle() {
    SceneManager::Instance().LoadScene(Define::SceneIndex::TITLE_SCENE, false);
    Play("wait 1\n until tappable touchtoNextScene");
  }

  void SignInAgain() {
    SceneManager::PrepareReturnToTitle();
    ReturnToTitle();
  }

  // Settles first, so that the record is read after the answers are in. The count is that of the
  // first entry; a record without entries makes at(0) throw.
  int LoginDays() {
    Settle();
    return json::Read<MissionRecord>(host_->ReadRecord(MissionRecord::kKey).value())
        .field.at(0)
        .login;
  }
};

TEST_F(TitleTest, RefusesNicknamesOfTheWrongLengthOrWithBannedCharacters) {
  StartGame();
  Play("keep-tapping Skip ConfirmTermsDlg/YES IsNewUserDlg/New until dialog InputNicknameDlg");
  // One character and eleven fall just outside the range of 2 to 10. The other four are three
  // characters long, so only the wide space, space, apostrophe or double quote can get them
  // refused.
  const std::pair<const char*, const char*> refusals[] = {
      {"あ", "名前は２～１０字"},     {"あいうえおかきくけこさ", "名前は２～１０字"},
      {"あ　い", "使用出来ない文字"}, {"a b", "使用出来ない文字"},
      {"a'b", "使用出来ない文字"},    {"a\"b", "使用出来ない文字"}};
  for (const auto& [nickname, message] : refusals) {
    Scene::FindFirst<UIInput>()->SetValue(nickname);
    Play(fmt::format(
        "wait 0.5\n tap InputNicknameDlg/Ok\n wait 0.5\n expect text \"{}\"\n tap DefaultOk/Ok",
        message));
  }
  // Ten characters, the longest name allowed, typed into the dialog that stayed open through the
  // refusals.
  Scene::FindFirst<UIInput>()->SetValue("あいうえおかきくけこ");
  Play("wait 0.5\n tap InputNicknameDlg/Ok\n until tappable touchtoNextScene");
}

TEST_F(TitleTest, AnOutdatedVersionLeavesForTheStoreAndForgetsTheTerms) {
  // The file must exist beforehand, or finding none at the end would prove nothing.
  CDS("ferms").Save();
  SetTitleData("version_master", R"({"field":[{"platform":"android","version":"999.0.0"}]})");
  StartGame();
  Play(
      "keep-tapping Skip until text \"最新バージョンで\"\n keep-tapping DefaultOk/Ok until game "
      "ended");

  EXPECT_EQ(device::OpenedAddresses(),
            std::vector<std::string>{"https://example.com/lantern-lane/store"});
  EXPECT_FALSE(CDS("ferms").CheckDataFileExists());
}

// A version table that names no version for this platform asks for no update.
TEST_F(TitleTest, AVersionTableWithoutThisPlatformLetsThePlayerIn) {
  SetTitleData("version_master", R"({"field":[{"platform":"ios","version":"999.0.0"}]})");
  StartGame();
  Play("keep-tapping Skip until dialog ConfirmTermsDlg\n expect not text \"最新バージョンで\"");
}

TEST_F(TitleTest, SignsInAgainOnlyAfterASignOutAndCountsEachDayOnce) {
  Register();
  Play("wait 1");
  const int days = LoginDays();
  // Drops the registration's requests, so that the zero below speaks of the return alone.
  sent_.clear();
  ReturnToTitle();
  EXPECT_EQ(Sent(UserKey::kMissionReward), 0);

  SignInAgain();
  EXPECT_EQ(LoginDays(), days);
  // 86400 seconds are one whole day, so this sign-in adds one where the one before, on the same
  // day, added nothing.
  Play("clock +86400");
  SignInAgain();
  EXPECT_EQ(LoginDays(), days + 1);
}

TEST_F(TitleTest, AppliesTheStoredSoundSwitches) {
  CDS setup("setup");
  // Only bgm is stored, so the test also shows that a missing switch leaves its sound on.
  setup.AddData("bgm", 0);
  setup.Save();
  StartGame();
  Play("keep-tapping Skip until dialog ConfirmTermsDlg");

  EXPECT_TRUE(SoundManager::Instance().IsBgmMute());
  EXPECT_FALSE(SoundManager::Instance().IsSeMute());
}

TEST_F(TitleTest, ForgetsABeginnerCompletionThatTheBackendDoesNotConfirm) {
  Register();
  // Saving alone makes CheckShowButton true, so the false at the end comes from the sign-in.
  MissionBeginnerManager::Instance().Save();
  ASSERT_TRUE(MissionBeginnerManager::Instance().CheckShowButton());

  SignInAgain();
  Settle();
  EXPECT_FALSE(MissionBeginnerManager::Instance().CheckShowButton());
}

}  // namespace
