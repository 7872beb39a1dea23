// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_rows.h"

#include "framework/player/user_info_manager.h"
#include "network/shared/mission_progress.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "startup/missions/mission_rewards.h"

namespace {

using namespace TemplateText;

// Whole days only where the period can hold them; the hours and minutes are the span's own.
std::string Countdown(TimeSpan left, bool withDays) {
  // With 2 days, 3 hours and 5 minutes left, a weekly row shows all three parts. Under one day the
  // days part is dropped, while hours and minutes stay even at 0.
  const bool showDays = withDays && left.Days() > 0;
  const std::string days = showDays ? fmt::format("{}{}", left.Days(), TIME_COUNT_DAY) : "";
  return fmt::format("{}{}{}{}{}{}", TIME_COUNT_LABEL, days, left.Hours(), TIME_COUNT_HOUR,
                     left.Minutes(), TIME_COUNT_MINUTES);
}

// The goal is shown also where the progress has passed it.
std::string Progress(const rows::MissionProgress& mission) {
  const int goal = mission.mission_count;
  // Progress of 12 towards a goal of 10 reads 10/10.
  return fmt::format("{}/{}", std::min(mission.progress_count, goal), goal);
}

float Fraction(const rows::MissionProgress& mission) {
  // A goal of zero or less counts as reached, which also avoids dividing by zero.
  if (mission.mission_count <= 0) return 1;
  // Both sides are cast before dividing, as whole numbers would turn 3/10 into 0. The result is
  // not capped: 12 of 10 gives 1.2.
  return static_cast<float>(mission.progress_count) / static_cast<float>(mission.mission_count);
}

}  // namespace

std::string MissionRow::ShowMission(const rows::MissionProgress& mission) {
  missionId_ = mission.mission_id;
  missionDetail = mission.mission_detail;
  // The object's name carries the mission's id, so a row that is used again for another tier is
  // renamed with it.
  Owner().SetName(fmt::format("Mission{}", missionId_));
  conditionLabel_->SetText(mission.desc);
  return ShowMissionReward({rewardLabel_, rewardCountLabel_, rewardSprite, rewardTexture}, mission);
}

void MissionRow::Bind(Binder& bind) {
  BIND_FIELD(conditionLabel_);
  BIND_FIELD(rewardLabel_);
  BIND_FIELD(rewardCountLabel_);
  BIND_FIELD(rewardSprite);
  BIND_FIELD(rewardTexture);
}

// A row may be used again for a category's next tier, after its bar was hidden.
void MissionProgressRow::SetData(const rows::MissionProgress& mission, AcceptCallback callback) {
  rewardType = mission.reward_type;
  rewardId = mission.reward_id;
  rewardGetButton_->SetActive(false);
  progressBar->Owner().SetActive(true);
  progressBar->SetValue(Fraction(mission));
  // The value is read back from the bar, not taken from Fraction. This relies on the bar holding
  // larger values at 1, since progress past the goal gives more than 1.
  if (progressBar->Value() == 1) {
    progressBar->Owner().SetActive(false);
    rewardGetButton_->SetActive(true);
  }
  progressLabel_->SetText(Progress(mission));
  // The announcement is kept until the tap, when OnGetRewardClick hands it to the panel with the
  // reward's kind and id.
  missionGetMsg = ShowMission(mission);
  acceptCallback_ = std::move(callback);
}

void MissionProgressRow::OnGetRewardClick() {
  // Calling an empty std::function throws, hence the test. The row changes nothing in itself here;
  // what follows a tap is up to the callback.
  if (acceptCallback_)
    acceptCallback_(MissionId(), missionType, missionGetMsg, rewardType, rewardId);
}

void MissionProgressRow::Bind(Binder& bind) {
  MissionRow::Bind(bind);
  BIND_FIELD(rewardGetButton_);
  BIND_FIELD(progressLabel_);
  BIND_FIELD(progressBar);
  BIND_METHOD(OnGetRewardClick);
}

void PeriodMissionRow::SetData(const rows::MissionProgress& mission, AcceptCallback callback) {
  MissionProgressRow::SetData(mission, std::move(callback));
  // Fills in the countdown at once; otherwise a new row would show none until the clock's next
  // change of minute.
  UpdateTimeRemainingLabel();
}

void PeriodMissionRow::UpdateTimeRemainingLabel() {
  // This is the time that MissionPopupDlg::SetClock stores, not the device's own. TimeRemaining
  // decides whether it is measured against the day or the week.
  timeCountLabel_->SetText(TimeRemaining(UserInfoManager::Instance().missionTimeCount_));
}

void PeriodMissionRow::Bind(Binder& bind) {
  MissionProgressRow::Bind(bind);
  BIND_FIELD(timeCountLabel_);
}

DailyMissionItem::DailyMissionItem() : PeriodMissionRow(DAILY_MISSION) {}

// At midnight itself a whole day is left, which the day's text shows as no hours and no minutes.
std::string DailyCountdown(DateTime now) {
  // The period's end is in local time, so now is converted before the subtraction. At 21:30 local
  // time 2 hours and 30 minutes are left.
  return Countdown(MissionPeriod::Day(now).end - now.ToLocal(), false);
}

std::string WeeklyCountdown(DateTime now) {
  // Days are shown here, as a week can hold them: on a local Saturday at 20:00, 1 day and 4 hours
  // are left until Monday begins.
  return Countdown(MissionPeriod::Week(now).end - now.ToLocal(), true);
}

std::string DailyMissionItem::TimeRemaining(DateTime now) const {
  return DailyCountdown(now);
}

WeeklyMissionItem::WeeklyMissionItem() : PeriodMissionRow(WEEKLY_MISSION) {}

std::string WeeklyMissionItem::TimeRemaining(DateTime now) const {
  return WeeklyCountdown(now);
}

NormalMissionItem::NormalMissionItem() : MissionProgressRow(NORMAL_MISSION) {}

void MissionItem::SetData(const rows::MissionProgress& mission, AcceptCallback callback) {
  // Here the type is the reward's kind, unlike in MissionProgressRow, where it names the list that
  // the mission belongs to. OnAccept passes it on.
  missionType_ = mission.reward_type;
  missionId_ = mission.mission_id;
  Owner().SetName(fmt::format("Mission{}", missionId_));
  conditionLabel_->SetText(mission.desc);
  receivedStamp->SetActive(false);
  // Decided from the counts themselves, so progress beyond the goal is done as well, and the
  // button and the bar are never shown together.
  const bool done = mission.progress_count >= mission.mission_count;
  acceptButton_->SetActive(done);
  progressBar->Owner().SetActive(!done);
  // Switched on again because ShowReceived hides it, and the row may have been stamped before.
  progressLabel->Owner().SetActive(true);
  progressLabel->SetText(Progress(mission));
  progressBar->SetValue(Fraction(mission));
  // Has to follow the lines above: a received mission has normally reached its goal, so they have
  // just shown its accept button, which this hides again.
  if (mission.received) ShowReceived();
  ShowMissionReward({titleLabel_, contentLabel_, contentSprite_, contentTexture_}, mission);
  acceptCallback_ = std::move(callback);
}

// Can also be called on a row already on show, to stamp it without filling it again.
void MissionItem::ShowReceived() {
  receivedStamp->SetActive(true);
  acceptButton_->SetActive(false);
  progressBar->Owner().SetActive(false);
  progressLabel->Owner().SetActive(false);
}

void MissionItem::OnAccept() {
  // The row does not stamp itself on a tap; whoever set the callback calls ShowReceived.
  if (acceptCallback_) acceptCallback_(missionId_, missionType_);
}

void MissionItem::Bind(Binder& bind) {
  BIND_FIELD(titleLabel_);
  BIND_FIELD(contentLabel_);
  BIND_FIELD(conditionLabel_);
  BIND_FIELD(contentSprite_);
  BIND_FIELD(contentTexture_);
  BIND_FIELD(progressLabel);
  BIND_FIELD(progressBar);
  BIND_FIELD(acceptButton_);
  BIND_FIELD(receivedStamp);
  BIND_METHOD(OnAccept);
}

// The backend keeps the time in UTC; the date is the one the player saw.
void NormalMissionClearItem::SetData(const MissionItemInfo::Normal& mission) {
  // The announcement that ShowMission returns is dropped, as nothing is left to receive.
  ShowMission(mission);
  // Converting to local time can change the day: 16:30 UTC on the 1st is 01:30 on the 2nd at
  // UTC+9, so the label shows the 2nd.
  timeCompleteLabel_->SetText(
      DateTime::Parse(mission.complete_time).ToLocal().ToString("達成日：yyyy年M月d日"));
}

void NormalMissionClearItem::Bind(Binder& bind) {
  MissionRow::Bind(bind);
  BIND_FIELD(timeCompleteLabel_);
}

REGISTER_COMPONENT(DailyMissionItem);
REGISTER_COMPONENT(WeeklyMissionItem);
REGISTER_COMPONENT(NormalMissionItem);
REGISTER_COMPONENT(MissionItem);
REGISTER_COMPONENT(NormalMissionClearItem);
