// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "network/records/mission_records.h"
#include "platform/engine/component.h"
#include "platform/time/date_time.h"

class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;

// What the rows of the popup and of the cleared list show of a mission: its text and its reward.
class MissionRow : public Component {
 public:
  int MissionId() const { return missionId_; }
  void Bind(Binder& bind) override;

 protected:
  // Returns the reward's announcement.
  std::string ShowMission(const rows::MissionProgress& mission);

 private:
  Ref<UILabel> conditionLabel_;
  Ref<UILabel> rewardLabel_;
  Ref<UILabel> rewardCountLabel_;
  Ref<UISprite> rewardSprite;
  Ref<UITexture> rewardTexture;
  int missionId_ = 0;
  std::string missionDetail;
};

// The body of the daily, weekly and normal rows: a progress bar, which gives way to the receive
// button at the goal. Each row names its own mission type.
class MissionProgressRow : public MissionRow {
 public:
  using AcceptCallback = std::function<void(int missionId, const std::string& missionType,
                                            const std::string& missionGetMsg,
                                            const std::string& rewardType, int rewardId)>;

  virtual void SetData(const rows::MissionProgress& mission, AcceptCallback callback);
  void OnGetRewardClick();
  const std::string& MissionType() const { return missionType; }
  const std::string& MissionGetMsg() const { return missionGetMsg; }
  const std::string& RewardType() const { return rewardType; }
  int RewardId() const { return rewardId; }
  void Bind(Binder& bind) override;

 protected:
  explicit MissionProgressRow(std::string_view type) : missionType(type) {}

 private:
  AcceptCallback acceptCallback_;
  Ref<SceneObject> rewardGetButton_;
  Ref<UILabel> progressLabel_;
  Ref<UIProgressBar> progressBar;
  std::string rewardType;
  int rewardId = 0;
  const std::string missionType;
  std::string missionGetMsg;
};

// A daily or weekly row, which counts down to the end of its period by the mission clock.
class PeriodMissionRow : public MissionProgressRow {
 public:
  void SetData(const rows::MissionProgress& mission, AcceptCallback callback) override;
  void UpdateTimeRemainingLabel();
  void Bind(Binder& bind) override;

 protected:
  using MissionProgressRow::MissionProgressRow;

 private:
  virtual std::string TimeRemaining(DateTime now) const = 0;

  Ref<UILabel> timeCountLabel_;
};

// What is left of the local day, or of the local week from Monday, from a UTC instant.
std::string DailyCountdown(DateTime now);
std::string WeeklyCountdown(DateTime now);

class DailyMissionItem : public PeriodMissionRow {
 public:
  DailyMissionItem();

 private:
  std::string TimeRemaining(DateTime now) const override;
};

class WeeklyMissionItem : public PeriodMissionRow {
 public:
  WeeklyMissionItem();

 private:
  std::string TimeRemaining(DateTime now) const override;
};

class NormalMissionItem : public MissionProgressRow {
 public:
  NormalMissionItem();
};

// A beginner mission, which stays in its list with a stamp once it is received.
class MissionItem : public Component {
 public:
  using AcceptCallback = std::function<void(int missionId, const std::string& missionType)>;

  void SetData(const rows::MissionProgress& mission, AcceptCallback callback);
  void ShowReceived();
  void OnAccept();
  int MissionId() const { return missionId_; }
  // The reward's kind, as the list gives it.
  const std::string& MissionType() const { return missionType_; }
  void Bind(Binder& bind) override;

 private:
  AcceptCallback acceptCallback_;
  Ref<UILabel> titleLabel_;
  Ref<UILabel> contentLabel_;
  Ref<UILabel> conditionLabel_;
  Ref<UISprite> contentSprite_;
  Ref<UITexture> contentTexture_;
  Ref<UILabel> progressLabel;
  Ref<UIProgressBar> progressBar;
  Ref<SceneObject> acceptButton_;
  Ref<SceneObject> receivedStamp;
  int missionId_ = 0;
  std::string missionType_;
};

// A normal mission that was received, with the date.
class NormalMissionClearItem : public MissionRow {
 public:
  void SetData(const MissionItemInfo::Normal& mission);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> timeCompleteLabel_;
};
