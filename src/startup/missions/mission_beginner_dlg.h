// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/mission_records.h"
#include "platform/engine/asset.h"
#include "platform/engine/task.h"

class MissionItem;
class UIGrid;
class UIPanel;

// A beginner mission's reward, for the caps and for the notice's amount.
struct MissionCheckMaxValue {
  int mission_id = 0;
  std::string reward_type;
  int reward_id = 0;
  int reward_count = 0;
};

// A new player's first goals, received ones included. Once all are received, the lobby's button
// for them goes for good.
class MissionBeginnerDlg : public DialogBase {
 public:
  void OnReceiveAllMissionBeginner();
  void TurnOnRecvAllButton();
  void TurnOffRecvAllButton();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void RequestMissionBeginnerList();
  void ResponsMissionBeginnerAll(const APIMissionBeginnerRes& res);
  void AddMission(const rows::MissionProgress& mission, int position);
  void NoteCap(const rows::MissionProgress& mission);
  void AcceptMissionItem(int missionId, const std::string& rewardType);
  void RequestAcceptMissionBeginner();
  void ResponsMissionBeginnerReceive(const std::vector<rows::MissionGrant>& gifts);
  void RequestReceiveAllMissionBeginner();
  void ResponsReceiveAllMissionBeginner(const std::vector<rows::MissionGrant>& gifts);
  void ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg);
  static void RewardClearBonusCallback(const std::string& buttonId);
  void TurnOffLobbyMark();
  void SaveWhenAllTaken();
  Ref<MissionItem> FindRow(int missionId) const;
  Task ScrollViewRefresh();

  TemplatePtr rewardPrefab_;
  Ref<UIGrid> grid_;
  Ref<SceneObject> ReceivedAllBtn;
  Ref<SceneObject> InactiveReceivedAllBtn;
  Ref<UIPanel> ScrollViewPanel_;
  int lastAcceptrewardId_ = 0;
  std::string lastAcceptrewardType_;
  int totalMission_ = 0;
  std::vector<int> rewardList_;            // not yet received in this dialog
  std::vector<int> rewardListForAllRecv_;  // done and not received
  std::vector<int> rewardTaken_;
  std::vector<MissionCheckMaxValue> overMaxValueReward;      // at a cap
  std::vector<MissionCheckMaxValue> overMaxValueRewardItem;  // items that would pass theirs
  std::vector<MissionCheckMaxValue> rewardCountList;
};
