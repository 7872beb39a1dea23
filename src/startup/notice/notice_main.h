// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>

#include "network/records/player_records.h"
#include "platform/engine/component.h"

class DailyBonusPanel;
class NoticePanel;
struct Answer;

// The way from the loading to the home lobby: the daily bonus, the monthly pass's bonus, special
// login rewards and the notices.
class NoticeMain : public Component {
 public:
  static constexpr int WEEK = 7;

  enum STEP {
    REQUEST_DAILY_BONUS,
    REQUEST_DAILY_BONUS_LIST,
    REQUEST_MONTHLY_REWARD,
    REQUEST_PARTICULARLOGIN_REWARD,
    SHOW_NOTICE,
    MAX_STEP_COUNT,
  };

  // A login reward still to be announced. Only its message is shown; the gift box holds the rest.
  using ParticularReward = rows::LoginReward;

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void NowStepProc();
  // Does nothing once the chain has left that step, so a late answer or a second tap skips none.
  void FinishStep(STEP step);

  Task RequestDailyBonus();
  Task ReqeustDailyBonusList();
  void DailyPanelEvent(const std::string& eventMsg);
  void RequestMonthlyReward();
  void ResponsMonthlyTicketReward(const Answer& answer);
  void MonthlyTicketMsgBoxCallback(const std::string& buttonId);
  Task RequestParticularLoginReward();
  void ParticularRewardProc();
  void ParticularRewardMsgBoxCallback(const std::string& buttonId);
  void ShowNextNotice();
  void NoticePanelEvent(int id, bool bNoSeeCheck, const std::string& eventMsg);
  void MoveLobbyScene();

  Ref<DailyBonusPanel> dailyBonusUI_;
  Ref<NoticePanel> noticeUI_;
  int getIndex_ = 0;  // today's place in the week
  STEP step_ = REQUEST_DAILY_BONUS;
  std::deque<ParticularReward> particularRewardList_;  // in the answer's order
};
