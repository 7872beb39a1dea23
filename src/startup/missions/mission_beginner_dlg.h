#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/mission_records.h"

class MissionListView;
class MissionItem;
class UIButton;

// A new player's first goals. Once all are received, the lobby's button for them goes for good.
class MissionBeginnerDlg : public DialogBase {
 public:
  void OnReceiveAllMissionBeginner();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void ResponsMissionBeginnerAll(const std::vector<rows::MissionProgress>& missions);
  void SetUpRow(MissionItem& row, const rows::MissionProgress& mission);
  void AcceptMissionItem(const rows::MissionProgress& mission);
  void ResponsMissionBeginnerReceive(const std::vector<rows::MissionGrant>& gifts);
  void ResponsReceiveAllMissionBeginner(const std::vector<rows::MissionGrant>& gifts);
  void ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg);
  void FinishReceiving();

  Ref<MissionListView> list_;
  Ref<UIButton> ReceivedAllBtn;
  std::vector<rows::MissionProgress> missions_;
};
