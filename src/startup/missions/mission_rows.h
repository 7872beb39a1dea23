#pragma once

#include "network/records/mission_records.h"
#include "platform/engine/component.h"
#include "platform/time/date_time.h"

class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;

// What every list shows of a mission: its text and its reward.
class MissionRow : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowMission(const rows::MissionProgress& mission);

 private:
  Ref<UILabel> conditionLabel_;
  Ref<UILabel> rewardLabel_;
  Ref<UILabel> rewardCountLabel_;
  Ref<UISprite> rewardSprite;
  Ref<UITexture> rewardTexture;
};

// A row with a progress bar, which gives way to the receive button at the goal.
class MissionProgressRow : public MissionRow {
 public:
  using AcceptCallback = std::function<void(const rows::MissionProgress&)>;

  virtual void SetData(const rows::MissionProgress& mission, AcceptCallback callback);
  void OnGetRewardClick();
  void Bind(Binder& bind) override;

 private:
  Ref<SceneObject> rewardGetButton_;
  Ref<UILabel> progressLabel_;
  Ref<UIProgressBar> progressBar;
  rows::MissionProgress mission_;
  AcceptCallback acceptCallback_;
};

// A row that counts down to the end of its day or week, by the mission clock.
class PeriodMissionRow : public MissionProgressRow {
 public:
  void SetData(const rows::MissionProgress& mission, AcceptCallback callback) override;
  void UpdateTimeRemainingLabel();
  void Bind(Binder& bind) override;

 private:
  virtual std::string TimeRemaining(DateTime now) const = 0;

  Ref<UILabel> timeCountLabel_;
};

class DailyMissionItem : public PeriodMissionRow {
  std::string TimeRemaining(DateTime now) const override;
};

class WeeklyMissionItem : public PeriodMissionRow {
  std::string TimeRemaining(DateTime now) const override;
};

class NormalMissionItem : public MissionProgressRow {};

// A beginner mission, which stays in its list with a stamp once it is received.
class MissionItem : public MissionProgressRow {
 public:
  void SetData(const rows::MissionProgress& mission, AcceptCallback callback) override;
  void Bind(Binder& bind) override;

 private:
  Ref<SceneObject> receivedStamp;
};

// A normal mission that was received, with the date.
class NormalMissionClearItem : public MissionRow {
 public:
  void SetData(const MissionItemInfo::Normal& mission);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> timeCompleteLabel_;
};
