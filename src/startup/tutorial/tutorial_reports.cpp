// SPDX-License-Identifier: GPL-3.0-or-later
// What the tutorial tells the server, the rewards that come back, and the skip.

#include "framework/core/scene_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/client/network_setting.h"
#include "network/shared/define.h"
#include "network/shared/string_message.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "rules/player/player_function.h"
#include "startup/tutorial/tutorial_manager.h"

using Define::Constants::TUTORIAL_END_STEP;

namespace {

constexpr int kUnitStep = 21;
constexpr int kItemStep = 35;
// A skip reports 36 where play reports 35, so ReceiveProcess deals out the item reward under
// either number.
constexpr int kItemRung = 36;
constexpr int kCoinStep = 54;
constexpr int kSealStep = 75;
constexpr int kDrawStep = 79;
// Must stay ascending and end with TUTORIAL_END_STEP: a skip reports the first entry above the
// current step, so from step 40 it reports 54, and from 54 itself 75.
constexpr std::array kRungs = {kUnitStep, kItemRung, kCoinStep,
                               kSealStep, kDrawStep, TUTORIAL_END_STEP};
constexpr Vec3 kViewPosition{0, 0, -100};

template <class Res, class Req>
Task Refill(std::string_view command, NetworkProcesser::Rule<Req> rule, void (*fill)(const Res&)) {
  // Without an answer this part of the profile stays as it was, and the reads after it still run.
  if (const auto answer = co_await NetworkProcesser::Request<Res>(command, Req{}, rule))
    fill(*answer);
}

void TakeBalances(const APIPlayerLoginRes& answer) {
  UserInfoManager::Instance().TakeCoins(answer.field.at(0));
  UserInfoManager::Instance().TakeSeals(answer.field.at(0));
}

// For a reward whose answer was lost.
Task ReadBelongingsAgain() {
  using namespace APICommand;
  co_await Refill(PLAYER_UNIT_ALL, PlayerFunction::player_unit_all, ProfileFill::Units);
  co_await Refill(PLAYER_TEAM_ALL, PlayerFunction::player_team_all, ProfileFill::Teams);
  co_await Refill(PLAYER_ITEM_ALL, PlayerFunction::player_item_all, ProfileFill::Items);
  co_await Refill(PLAYER_LOGIN, PlayerFunction::player_login, TakeBalances);
}

}  // namespace

void TutorialManager::OnRewardOk() {
  if (step_ != kSealStep && step_ != TUTORIAL_END_STEP) return;
  // Created before the report starts, because ReportAndGoOn destroys it when the report ends,
  // accepted or not.
  viewObject_ = InstantiateAt(NetworkSetting::Instance()->connectionView_, kViewPosition, Owner());
  SendStepToServer(step_);
  if (step_ == TUTORIAL_END_STEP) HidePanels();
}

void TutorialManager::SendStepToServer(int step, bool startAfter) {
  // One report at a time: the flag stays set until the running report ends or ClearFlags drops it,
  // and a call in between is only logged.
  if (std::exchange(bSendServerFlag_, true))
    return CLog::Warning("TutorialManager - ReSend Step Server");
  StartTask(ReportAndGoOn(step, startAfter));
}

// After a settled battle there is no reward view: a failure that is given up leads back to the
// title, whose next home lobby tries again.
Task TutorialManager::ReportAndGoOn(int step, bool startAfter) {
  bool accepted = false;
  co_await Report(step, false, &accepted);
  bSendServerFlag_ = false;
  // Taken down before bStart_ is looked at, since Stop or a confirmed skip may have cleared that
  // during the wait, and the view must go even then.
  if (viewObject_) std::exchange(viewObject_, nullptr)->Destroy();
  if (!bStart_) co_return;
  if (!accepted) co_return OfferStepAgain();
  if (startAfter) {
    StartToStep(step + 1);
  } else {
    // The action follows the step that Report stored, not step_: step 66 reports 67, and with 67
    // stored the tagged control is clicked and the next step begins.
    NetworkAction(UserInfoManager::Instance().TutorialStep);
  }
}

// The player has given up a report: the step shows its guide again, and its tap or OK sends the
// report again. A lesson pays only once its report is in, so nothing was paid.
void TutorialManager::OfferStepAgain() {
  switch (Row().actionType_) {
    case Tutorial::ActionType::WAIT_TOUCH:
      // Step 66 hides the touch panel before it reports, so its row is shown anew, with the
      // delayed hole; steps 35 and 79 leave the panel up and need nothing.
      if (!waitTouchUI_->IsActiveSelf()) ShowAction(Row());
      return;
    case Tutorial::ActionType::REWARD:
    case Tutorial::ActionType::END:
      return recvRewardUI_->SetActive(true);
    default:
      return;
  }
}

void TutorialManager::StartAfterSettledBattle(int reportedStep) {
  // Both fields must be set before the report: ReceiveProcess picks the reward by step_, and
  // ReportAndGoOn goes no further while bStart_ is false. After a reported 21, play resumes at 22.
  bStart_ = true;
  step_ = reportedStep;
  SendStepToServer(reportedStep, true);
}

Task TutorialManager::Report(int step, bool skipping, bool* accepted) {
  APIProgressTutorialStepReq request;
  request.step = step;
  const auto answer = co_await NetworkProcesser::Request<APIProgressTutorialStepRes>(
      APICommand::PROGRESS_TUTORIAL_STEP, request, PlayerFunction::progress_tutorial_step,
      {.showLoading = skipping, .handledCodes = {ResponseCode::ALREADY_TUTORIAL_REWARD}});
  if (!answer) co_return;

  // An error that gets this far means the reward was given before. Its answer is not read for a
  // step, so the requested number is stored instead.
  const bool isRepeat = answer->IsError();
  UserInfoManager::Instance().TutorialStep = isRepeat ? step : answer->field.at(0).step;
  // Must come before the rewards, which are sorted by step_: a skip from 40 sets 54 here, and the
  // coins are then added. It also moves ClimbLadder on.
  if (skipping) step_ = UserInfoManager::Instance().TutorialStep;
  if (isRepeat) {
    co_await ReadBelongingsAgain();
  } else {
    for (const auto& reward : answer->field[0].reward) ReceiveProcess(reward);
  }
  *accepted = true;
}

void TutorialManager::ReceiveProcess(const NetworkCommClass::Reward& reward) {
  UserInfoManager& user = UserInfoManager::Instance();
  switch (step_) {
    case kUnitStep:
      user.AddUnit(std::make_shared<PlayerUnitData>(reward.id, reward.unit_id, 0, reward.level, 0),
                   true);
      return user.MergeUnit(false, "tutorial", true);
    case kItemStep:
    case kItemRung:
      return user.SetItemsUser(reward.item_id, reward.count);
    case kCoinStep:
      user.FreeCoin += reward.coin_free;
      return;
    case kSealStep:
    case TUTORIAL_END_STEP:
      user.FreeSeal += reward.android_seal_free;
      return;
  }
}

void TutorialManager::Skip() {
  const auto onAnswer = [this](const std::string& button) {
    if (button != "Yes") return;
    // With bStart_ cleared, neither Update nor the answer to an earlier report moves the steps
    // during the climb.
    ClearFlags();
    StartTask(ClimbLadder());
  };
  DialogManager::Instance()
      .AddDialog("DefaultYesNo", Define::StringMessage::CONFIRM_SKIP_TUTORIAL, WhileAlive(onAnswer),
                 Dialog::BLACK_MASK)
      ->SetLayer("Alert");
}

// After a failure the skip button is still there.
Task TutorialManager::ClimbLadder() {
  while (step_ < TUTORIAL_END_STEP) {
    bool accepted = false;
    co_await Report(*std::ranges::upper_bound(kRungs, step_), true, &accepted);
    if (!accepted) co_return OfferStepAgain();
  }
  // A row that stops the time may have been skipped without the tap that releases it, and the fade
  // awaited below runs by that time.
  TimeScaleController::ForceSetTimeScale(1);
  Stop();
  co_await WaitUntil([] { return !SceneManager::Instance().IsFading(); });
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
}
