// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/notice/notice_main.h"

#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_address.h"
#include "network/client/network_processer.h"
#include "network/records/player_records.h"
#include "network/shared/string_message.h"
#include "platform/device/desktop.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "rules/player/player_function.h"
#include "startup/notice/daily_bonus_panel.h"
#include "startup/notice/notice_manager.h"
#include "startup/notice/notice_panel.h"

namespace {

// Runs the steps between loading and lobby one at a time. NowStepProc starts the work of step_,
// and FinishStep moves step_ on by one and starts the next. A step ends either on an answer with
// nothing to show or when the player closes its panel or dialog, so the chain often waits for a
// tap. The notices come last: each event from their panel leads back to ShowNextNotice, which
// loads the lobby when none is left.
constexpr int kSecondsPerDay = 86400;

// Today is the last day of the unbroken run of stamps.
int TodaysIndex(const rows::DailyStamps& stamps) {
  // Stamps count from 1 and the result from 0: with days 1 to 3 taken, the count is 3 and the
  // index 2. With no stamp the index stays 0 instead of turning to -1.
  int taken = 0;
  while (taken < NoticeMain::WEEK && stamps.IsTaken(taken + 1)) ++taken;
  return std::max(taken - 1, 0);
}

std::vector<DailyBonusItem> ItemsOf(const rows::DailyRewards& week) {
  std::vector<DailyBonusItem> items;
  // Day 1 lands at index 0, which is how getIndex_ counts too.
  for (int day = 1; day <= NoticeMain::WEEK; ++day) {
    const rows::DailyReward reward = week.RewardOf(day);
    items.push_back({reward.type, reward.id, reward.count});
  }
  return items;
}

}  // namespace

void NoticeMain::Start() {
  NowStepProc();
}

void NoticeMain::NowStepProc() {
  switch (step_) {
    case REQUEST_DAILY_BONUS:
      StartTask(RequestDailyBonus());
      break;
    case REQUEST_DAILY_BONUS_LIST:
      StartTask(ReqeustDailyBonusList());
      break;
    case REQUEST_MONTHLY_REWARD:
      RequestMonthlyReward();
      break;
    case REQUEST_PARTICULARLOGIN_REWARD:
      StartTask(RequestParticularLoginReward());
      break;
    case SHOW_NOTICE:
      // No FinishStep follows this step; ShowNextNotice leaves the scene instead.
      ShowNextNotice();
      break;
    case MAX_STEP_COUNT:
      break;
  }
}

void NoticeMain::FinishStep(STEP step) {
  // After a first "Ok" on the monthly dialog step_ is already REQUEST_PARTICULARLOGIN_REWARD, so a
  // second "Ok" for REQUEST_MONTHLY_REWARD ends here.
  if (IsDestroyed() || step != step_) return;
  step_ = static_cast<STEP>(step + 1);
  NowStepProc();
}

Task NoticeMain::RequestDailyBonus() {
  const auto answer = co_await NetworkProcesser::Request<APIPlayerDailyBonusRes>(
      APICommand::PLAYER_DAILY_BONUS, APIPlayerDailyBonusReq{}, PlayerFunction::player_daily_bonus,
      {.handledCodes = {ResponseCode::ALREADY_DAILY_BONUS}});
  // Without an answer the chain stays on this step.
  if (!answer) co_return;
  if (answer->IsError() || answer->field.empty()) {
    // With no new stamp there is no panel to show. FinishStep would move on by only one, to the
    // list, so the step is set directly.
    step_ = REQUEST_MONTHLY_REWARD;
    co_return NowStepProc();
  }
  // Must be set before FinishStep, since the next step hands it to the panel.
  getIndex_ = TodaysIndex(answer->field.front());
  FinishStep(REQUEST_DAILY_BONUS);
}

Task NoticeMain::ReqeustDailyBonusList() {
  const auto answer = co_await NetworkProcesser::Request<APIDailyBonusAllRes>(
      APICommand::DAILY_BONUS_ALL, APIDailyBonusAllReq{}, PlayerFunction::daily_bonus_all);
  if (!answer) co_return;
  if (answer->field.empty()) co_return FinishStep(REQUEST_DAILY_BONUS_LIST);

  const rows::DailyBonusWeek& week = answer->field.front();
  // Only whole days count: 200000 seconds give 2, and less than a day gives 0.
  dailyBonusUI_->SetRemindDay(static_cast<int>(week.remaining_time / kSecondsPerDay));
  // The step stays open until the player taps the panel; DailyPanelEvent finishes it.
  dailyBonusUI_->ShowPanel(ItemsOf(week), getIndex_, WhileAlive(&NoticeMain::DailyPanelEvent));
}

void NoticeMain::DailyPanelEvent(const std::string& eventMsg) {
  if (eventMsg != "OnClick") return;
  dailyBonusUI_->HidePanel();
  FinishStep(REQUEST_DAILY_BONUS_LIST);
}

// A failure does not hold the chain up, so every answer is looked at and not only the last.
void NoticeMain::RequestMonthlyReward() {
  NetworkProcesser::SendProcess(APICommand::MONTHLY_TICKET_REWARD, APIMonthlyTicketRewardReq{},
                                Callback(&NoticeMain::ResponsMonthlyTicketReward),
                                PlayerFunction::monthly_ticket_reward, true);
}

void NoticeMain::ResponsMonthlyTicketReward(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIMonthlyTicketRewardRes>(
      answer, {ResponseCode::EXPIRED_MONTHLY_TICKET, ResponseCode::ALREADY_GIVEN_MONTHLY});
  // An expired ticket or a bonus already given is no reason for a dialog, so the chain just goes
  // on.
  if (response.IsError()) return FinishStep(REQUEST_MONTHLY_REWARD);
  if (IsDestroyed()) return;
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::RECV_MONTHLY_BONUS,
                                      WhileAlive(&NoticeMain::MonthlyTicketMsgBoxCallback));
}

void NoticeMain::MonthlyTicketMsgBoxCallback(const std::string& buttonId) {
  if (buttonId == "Ok") FinishStep(REQUEST_MONTHLY_REWARD);
}

Task NoticeMain::RequestParticularLoginReward() {
  const auto answer = co_await NetworkProcesser::Request<APIParticularLoginRewardRes>(
      APICommand::PARTICULAR_LOGIN_REWARD, APIParticularLoginRewardReq{},
      PlayerFunction::particular_login_reward);
  if (!answer) co_return;
  particularRewardList_.insert(particularRewardList_.end(), answer->field.begin(),
                               answer->field.end());
  ParticularRewardProc();
}

void NoticeMain::ParticularRewardProc() {
  // Shows one reward per dialog. Each "Ok" comes back here, and the step finishes once the list is
  // empty, which is at once when the answer held none.
  if (particularRewardList_.empty()) return FinishStep(REQUEST_PARTICULARLOGIN_REWARD);
  const std::string text = FormatText(Define::StringMessage::RECV_PARTICULAR_REWARD,
                                      particularRewardList_.front().message);
  // The text is built before this, since removing the entry destroys its message.
  particularRewardList_.pop_front();
  DialogManager::Instance().AddDialog("DefaultOk", text,
                                      WhileAlive(&NoticeMain::ParticularRewardMsgBoxCallback));
}

void NoticeMain::ParticularRewardMsgBoxCallback(const std::string& buttonId) {
  if (buttonId == "Ok") ParticularRewardProc();
}

void NoticeMain::ShowNextNotice() {
  const auto notice = NoticeManager::Instance().GetEffectiveHeadNotice();
  if (!notice) return MoveLobbyScene();
  noticeUI_->ShowNotice(notice->id_, notice->image_, !notice->contentUrl_.empty(),
                        WhileAlive(&NoticeMain::NoticePanelEvent));
}

void NoticeMain::NoticePanelEvent(int id, bool bNoSeeCheck, const std::string& eventMsg) {
  NoticeManager& notices = NoticeManager::Instance();
  // This is a copy, so it does not depend on the entry staying in the list.
  const auto notice = notices.GetNotice(id);
  if (eventMsg == "Close") {
    if (bNoSeeCheck) notices.SetNoSeeToday(id);
    // Without the removal the same notice would still be at the head and ShowNextNotice would show
    // it again. After "GoContent" that is just what happens: the notice stays until it is closed.
    notices.RemoveNotice(id);
  } else if (eventMsg == "GoContent" && notice && IsWebAddress(notice->contentUrl_)) {
    OpenAddressOrTell(notice->contentUrl_);
  }
  ShowNextNotice();
}

void NoticeMain::MoveLobbyScene() {
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
}

void NoticeMain::Bind(Binder& bind) {
  BIND_FIELD(dailyBonusUI_);
  BIND_FIELD(noticeUI_);
}
REGISTER_COMPONENT(NoticeMain);
