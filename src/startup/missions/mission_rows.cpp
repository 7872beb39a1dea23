#include "startup/missions/mission_rows.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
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

std::string Countdown(TimeSpan left) {
  const std::string days = left.Days() > 0 ? fmt::format("{}{}", left.Days(), TIME_COUNT_DAY) : "";
  return fmt::format("{}{}{}{}{}{}", TIME_COUNT_LABEL, days, left.Hours(), TIME_COUNT_HOUR,
                     left.Minutes(), TIME_COUNT_MINUTES);
}

}  // namespace

void MissionRow::ShowMission(const rows::MissionProgress& mission) {
  const MissionRewardLook look = LookOfReward(mission);
  conditionLabel_->SetText(mission.desc);
  rewardLabel_->SetText(look.name);
  rewardCountLabel_->SetText(std::to_string(mission.reward_count) + REWARD_COUNT);
  rewardSprite->Owner().SetActive(!look.sprite.empty());
  if (!look.sprite.empty()) rewardSprite->SetSpriteName(look.sprite);

  const bool isUnit = ToUpper(mission.reward_type) == "UNIT";
  rewardTexture->Owner().SetActive(isUnit);
  if (!isUnit) return;
  rewardTexture->picture =
      CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(mission.reward_id);
}

void MissionRow::Bind(Binder& bind) {
  BIND_FIELD(conditionLabel_);
  BIND_FIELD(rewardLabel_);
  BIND_FIELD(rewardCountLabel_);
  BIND_FIELD(rewardSprite);
  BIND_FIELD(rewardTexture);
}

void MissionProgressRow::SetData(const rows::MissionProgress& mission, AcceptCallback callback) {
  mission_ = mission;
  acceptCallback_ = std::move(callback);
  ShowMission(mission);

  const int goal = mission.mission_count;
  const int progress = std::min(mission.progress_count, goal);
  rewardGetButton_->SetActive(mission.IsReady());
  progressLabel_->Owner().SetActive(!mission.received);
  progressLabel_->SetText(fmt::format("{}/{}", progress, goal));
  progressBar->Owner().SetActive(!mission.received && !mission.IsReady());
  if (goal > 0) progressBar->SetValue(static_cast<float>(progress) / static_cast<float>(goal));
}

void MissionProgressRow::OnGetRewardClick() {
  if (acceptCallback_) acceptCallback_(mission_);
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
  UpdateTimeRemainingLabel();
}

void PeriodMissionRow::UpdateTimeRemainingLabel() {
  timeCountLabel_->SetText(TimeRemaining(UserInfoManager::Instance().missionTimeCount_));
}

void PeriodMissionRow::Bind(Binder& bind) {
  MissionProgressRow::Bind(bind);
  BIND_FIELD(timeCountLabel_);
}

std::string DailyMissionItem::TimeRemaining(DateTime now) const {
  return Countdown(MissionPeriod::Day(now).end - now.ToLocal());
}

std::string WeeklyMissionItem::TimeRemaining(DateTime now) const {
  return Countdown(MissionPeriod::Week(now).end - now.ToLocal());
}

void MissionItem::SetData(const rows::MissionProgress& mission, AcceptCallback callback) {
  MissionProgressRow::SetData(mission, std::move(callback));
  receivedStamp->SetActive(mission.received);
}

void MissionItem::Bind(Binder& bind) {
  MissionProgressRow::Bind(bind);
  BIND_FIELD(receivedStamp);
}

void NormalMissionClearItem::SetData(const MissionItemInfo::Normal& mission) {
  ShowMission(mission);
  timeCompleteLabel_->SetText(
      DateTime::Parse(mission.complete_time).ToString("達成日：yyyy年M月d日"));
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
