// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"

#include "framework/core/scene_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_button.h"
#include "framework/dialogs/network_error_dlg.h"
#include "framework/dialogs/plain_dialogs.h"
#include "network/shared/string_message.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "support/game_test.h"

// Opens dialogs through DialogManager and checks how they stack, dim what lies below, take taps,
// hold time and close. Ask opens a yes/no dialog whose callback notes the pressed button in
// pressed_, so an empty pressed_ shows that closing alone reported nothing. Taps go through Play
// after a short wait that lets the dialog finish opening. The network failure tests depend on the
// order of their requests, because the count of repeats outlives the single dialog. The last two
// tests read the templates without opening them.
class Dialogs : public GameTest {
 protected:
  Ref<DialogBase> Ask(Dialog::Option option = Dialog::NONE) {
    const auto note = [this](const std::string& button) { pressed_.push_back(button); };
    return dialogs_.AddDialog<DialogBase>("DefaultYesNo", "いいかな？", note, option);
  }

  DialogManager& dialogs_ = DialogManager::Instance();
  std::vector<std::string> pressed_;
};

TEST_F(Dialogs, StackTenApartWithTheirMasksJustBelow) {
  // Each step of ten leaves room for the next mask: the second dialog's mask at 9 lies above the
  // first dialog at 0 and below its own at 10.
  for (const int depth : {0, 10, 20}) {
    const Ref<DialogBase> dialog = Ask();
    EXPECT_EQ(dialog->Get<UIPanel>()->Depth(), depth);
    EXPECT_EQ(dialog->Owner().FindChild("Mask(Clone)")->Get<UIPanel>()->Depth(), depth - 1);
  }
  // All three share one template name; the lookup gives the one opened last.
  EXPECT_EQ(dialogs_.GetDialog<DialogBase>("DefaultYesNo")->DlgDepth(), 20);

  // The ones it replaces still count in this frame.
  EXPECT_EQ(Ask(Dialog::CLOSE_ALL_DLG)->DlgDepth(), 30);
  dialogs_.CloseAll(true);
  // Closing with the animation takes a moment. Only after it are the old dialogs out of the count,
  // so that the next one starts at 0 again.
  RunSeconds(0.3);
  // NO_MASK wins when both flags are given.
  const Ref<DialogBase> bare = Ask(Dialog::BLACK_MASK | Dialog::NO_MASK);
  EXPECT_EQ(bare->DlgDepth(), 0);
  EXPECT_FALSE(bare->Owner().FindChild("Mask(Clone)"));
  EXPECT_THAT(pressed_, testing::IsEmpty());
}

// The alpha of a dialog's own mask: the light one, or the black one that dims what lies below.
float MaskAlpha(const Ref<DialogBase>& dialog) {
  // The clone is the panel that carries the depth; the colour sits on the widget of the same plain
  // name inside it.
  return dialog->Owner().FindChild("Mask(Clone)")->FindChild("Mask")->Get<UIWidget>()->color.a;
}

TEST_F(Dialogs, OneOverAnotherDimsItAsTheBlackMaskDoes) {
  const float light = MaskAlpha(Ask());
  const Ref<DialogBase> over = Ask();
  EXPECT_LT(light, 0.5f);
  // No option asked for the black mask here; lying over another open dialog was enough.
  EXPECT_FLOAT_EQ(MaskAlpha(over), 0.5f);

  // A window that is going away, or that the new one replaces, leaves it the light mask.
  dialogs_.CloseAll(true);
  // No frame has run since CloseAll, so the closing dialogs are still on screen here and yet no
  // longer count as lying below.
  EXPECT_FLOAT_EQ(MaskAlpha(Ask()), light);
  EXPECT_FLOAT_EQ(MaskAlpha(Ask(Dialog::CLOSE_ALL_DLG)), light);
}

TEST_F(Dialogs, OnlyTheTopOneTakesTapsEvenWhileTimeStands) {
  const Ref<DialogBase> lower = Ask();
  const Ref<DialogBase> upper = Ask(Dialog::STOP_TIME_SCAIL);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 0);
  // Both dialogs have a Yes button, so which of them disappears shows which one took the tap. The
  // wait and the tap must work although the time scale is 0.
  Play("wait 0.3\nexpect text \"いいかな？\"\ntap Yes");
  // A Ref turns false once its object is destroyed.
  EXPECT_TRUE(lower);
  EXPECT_FALSE(upper);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
  Play("tap \"いいえ\"");
  EXPECT_THAT(pressed_, testing::ElementsAre("Yes", "No"));
}

TEST_F(Dialogs, ClosingShrinksThemAwayOnceAndCallsNoOne) {
  const Ref<DialogBase> dialog = Ask();
  RunSeconds(0.3);
  dialog->Close(true);
  std::vector<float> scales;
  for (int step = 0; step < 3; ++step) {
    // Samples at 0.05, 0.10 and 0.15 seconds, while the closing animation is still under way.
    RunSeconds(0.05);
    scales.push_back(dialog->Owner().LocalScale().x);
  }
  EXPECT_THAT(scales, testing::Each(testing::AllOf(testing::Gt(0.6f), testing::Le(1.0f))));
  // Sorted upwards the samples must equal their reverse, which means that they never grow: 0.9,
  // 0.8, 0.7 reads backwards as 0.7, 0.8, 0.9 and passes.
  EXPECT_THAT(scales,
              testing::WhenSorted(testing::ElementsAreArray(scales.rbegin(), scales.rend())));
  RunSeconds(0.2);
  EXPECT_FALSE(dialog);

  // While time stands it goes at once, and a second close releases no time stopped since.
  TimeScaleController::AddTimeScale(TimeScaleController::kCinematic, 0);
  const Ref<DialogBase> stopping = Ask(Dialog::STOP_TIME_SCAIL);
  RunSeconds(0.3);
  stopping->Close(true);
  // Someone else now stops time under the dialog's key. With the cinematic released, this request
  // alone holds the scale at 0, so a second release by the closed dialog would show at once as 1.
  TimeScaleController::AddTimeScale(TimeScaleController::kDialog, 0);
  TimeScaleController::RestoreTimeScale(TimeScaleController::kCinematic);
  stopping->Close(false);
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 0);
  // A single frame is enough although the first close asked for the animation, which is what sets
  // it apart from the close above.
  RunFrames(1);
  EXPECT_FALSE(stopping);
  EXPECT_THAT(pressed_, testing::IsEmpty());
}

TEST_F(Dialogs, AMissingTemplateOpensNothingAndLeavesTimeRunning) {
  EXPECT_FALSE(dialogs_.AddDialog("NoSuchDlg", {}, {}, Dialog::STOP_TIME_SCAIL));
  // No dialog exists that could later release time, so a stop made before the template was found
  // would last.
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
}

TEST_F(Dialogs, WhatAnAlertOpensLiesAboveIt) {
  dialogs_.AddDialog("MaintenanceDlg");
  Ask();
  // Quit belongs to the alert and cannot be reached until the question opened after it has been
  // answered.
  Play("wait 0.3\nexpect not tappable Quit\ntap Yes\ntap Quit\nexpect game ended");
}

TEST_F(Dialogs, TheThirdFailureInARowOfOneRequestSaysMore) {
  // B breaks the first run, so counting starts again at the third entry and the last A is the
  // third in a row. A plain total of all A's would already speak up at the fourth entry.
  const std::pair<std::string, bool> failures[] = {
      {"A", false}, {"B", false}, {"A", false}, {"A", false}, {"A", true}};
  for (const auto& [request, saysMore] : failures) {
    NetworkErrorDlg::Open()->SetRetryInfo({}, request, true);
    Play(
        fmt::format("wait 0.3\nexpect {} object CountoverPanel\ntap Retry", saysMore ? "" : "not"));
  }
}

TEST_F(Dialogs, OnlyACancelledRepeatReturnsToTheTitle) {
  // No request here follows itself, since B lies between the two A's, so cancelling only closes
  // the dialog.
  for (const char* request : {"A", "B", "A"}) {
    NetworkErrorDlg::Open()->SetRetryInfo({}, request, true);
    Play("wait 0.3\ntap Cancel\nwait 0.5");
  }
  // No scene was loaded by this test so far, and a return to the title would have changed that.
  EXPECT_EQ(Scene::Index(), -1);

  bool goneBeforeTheRetry = false;
  // The callback looks for the dialog at the moment it runs, because a repeated request may fail
  // at once and need to open it anew.
  NetworkErrorDlg::Open()->SetRetryInfo([&] { goneBeforeTheRetry = !NetworkErrorDlg::IsOpen(); },
                                        "A", true);
  Play("wait 0.3\ntap Retry");
  EXPECT_TRUE(goneBeforeTheRetry);

  // Leaves a dialog holding time at 0 below the error, so the return to the title has something to
  // clear away.
  Ask(Dialog::STOP_TIME_SCAIL);
  // A was also the request before this one, so cancelling it now counts as a repeat.
  NetworkErrorDlg::Open()->SetRetryInfo({}, "A", true);
  Play("wait 0.3\ntap Cancel\nuntil scene Title");
  EXPECT_FALSE(SceneManager::Instance().IsFading());
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
  EXPECT_EQ(dialogs_.GetDialogCount(), 0);
}

TEST_F(Dialogs, TheGenericOnesShowTheirMessageAndReportTheirButtons) {
  const std::pair<std::string, std::string> buttons[] = {
      {"DefaultOk", "Ok"}, {"DefaultOK", "Ok"}, {"DefaultYesNo", "Yes"}, {"DefaultYesNo", "No"}};
  // Two spellings of the template name lead to the same class, so both have to open and to report
  // "Ok".
  for (const auto& [name, button] : buttons) {
    const auto note = [this](const std::string& pressed) { pressed_.push_back(pressed); };
    const Ref<SceneObject> dialog = dialogs_.AddDialog(name, "ひとこと", note, Dialog::BLACK_MASK);
    EXPECT_EQ(dialog->FindDescendant("CommentLabel")->Get<UILabel>()->Text(), "ひとこと");
    EXPECT_TRUE(name == "DefaultYesNo" ? bool(dialog->Get<DefaultYesNo>())
                                       : bool(dialog->Get<DefaultOk>()));
    Play(fmt::format("wait 0.3\ntap {}/{}\nwait 0.3", name, button));
    // The button closes its dialog as well as reporting, or the next pair would open on top of
    // this one.
    EXPECT_EQ(dialogs_.GetDialogCount(), 0);
  }
  EXPECT_THAT(pressed_, testing::ElementsAre("Ok", "Ok", "Yes", "No"));

  // The maintenance dialog has a message of its own for a road that brings none.
  dialogs_.AddDialog("MaintenanceDlg");
  Play("wait 0.3\nexpect text \"ただいまメンテナンス中です。\"");
  dialogs_.CloseAll(false);
  // A message given by the opener replaces the dialog's own.
  dialogs_.AddDialog("MaintenanceDlg", Define::StringMessage::MAINTENACE_MESSAGE);
  Play("wait 0.3\nexpect text \"メンテナンス中につきアプリを終了します\"");
}

// Closing calls no callback, so each button that an opener waits for must report itself.
TEST_F(Dialogs, EveryButtonThatTheOpenersWaitForIsThere) {
  const std::pair<std::string, std::vector<std::string>> templates[] = {
      {"DefaultOk", {"Ok"}},
      {"DefaultOK", {"Ok"}},
      {"InputNicknameDlg", {"Ok"}},
      {"RemovedDlg", {"Ok"}},
      {"DefaultYesNo", {"Yes", "No"}},
      {"BattleRetryDlg", {"Yes", "No"}},
      {"LevelUpCheckDlg", {"Yes"}},
      {"RequestFriendDlg", {"Yes", "No"}},
      {"DownLoadYesNo", {"Yes", "No"}},
      {"BuyItemYesNoDlg", {"Yes", "Shop", "Close"}},
      {"ConfirmReUseFriendOmakaseDlg", {"Playvideo"}},
      {"RewardClearBonusDlg", {"Playvideo"}},
      {"DiamondRewardCollectPopup", {"Playvideo"}},
      {"IsNewUserDlg", {"New", "Continue"}},
      {"ConfirmTermsDlg", {"YES", "NO", "SHOWTERMS"}},
  };
  for (const auto& [name, wanted] : templates) {
    std::vector<std::string> found;
    const TemplatePtr dialog = Resources().LoadTemplate("Dialog/" + name);
    // ASSERT ends the test here, since the template is used on the next line.
    ASSERT_TRUE(dialog) << name;
    for (const auto& button : dialog->Root().GetAllInChildren<DialogButton>(true)) {
      found.push_back(button->buttonName_);
    }
    // A template may hold further buttons, such as one that only closes it; what fails is a wanted
    // name that is missing.
    EXPECT_THAT(found, testing::IsSupersetOf(wanted)) << name;
  }
}

TEST_F(Dialogs, EachGenericTemplateCarriesItsOwnClass) {
  // The template's name and its class can differ: PowerResultsDlg carries PowerUpResultDlg, and
  // both spellings of DefaultOk carry one class.
  const std::pair<std::string, std::string> classes[] = {
      {"DefaultOk", "DefaultOk"},
      {"DefaultOK", "DefaultOk"},
      {"DefaultYesNo", "DefaultYesNo"},
      {"NetworkErrorDlg", "NetworkErrorDlg"},
      {"MaintenanceDlg", "MaintenanceDlg"},
      {"IsNewUserDlg", "IsNewUserDlg"},
      {"InputNicknameDlg", "InputNicknameDlg"},
      {"LevelUpCheckDlg", "LevelUpCheckDlg"},
      {"BattleRetryDlg", "BattleRetryDlg"},
      {"RaidBossAppearanceDlg", "RaidBossAppearanceDlg"},
      {"RewardClearBonusDlg", "RewardClearBonusDlg"},
      {"ConfirmReUseFriendOmakaseDlg", "ConfirmReUseFriendOmakaseDlg"},
      {"BuyItemYesNoDlg", "BuyItemYesNoDlg"},
      {"RecvRewardDlg", "RecvRewardDlg"},
      {"RecvMissionBeginnerRewardDlg", "RecvMissionBeginnerRewardDlg"},
      {"RewardClearDlg", "RewardClearDlg"},
      {"EvolveToCoinPanel", "EvolveToCoinPanel"},
      {"PowerResultsDlg", "PowerUpResultDlg"},
      {"MailDlg", "MailDlg"},
      {"RequestFriendDlg", "RequestFriendDlg"},
  };
  for (const auto& [name, type] : classes) {
    const TemplatePtr dialog = Resources().LoadTemplate("Dialog/" + name);
    ASSERT_TRUE(dialog) << name;
    // Asking for the base class finds whichever dialog class the template has, and TypeName then
    // tells the real one.
    EXPECT_EQ(dialog->Get<DialogBase>()->TypeName(), type) << name;
  }
}
