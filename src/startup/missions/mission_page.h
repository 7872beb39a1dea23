#pragma once

#include "network/records/mission_records.h"
#include "startup/lobby/lobby_main_panel.h"

class MissionListView;
class UIButton;
class UserInfoManager;

// The body of the mission popup's three pages. It asks for its list when it first opens and pays
// the rewards. The rows, the receive-all button and the lobby's mark all follow from that list.
class MissionPage : public Component {
 public:
  void SetScrollViewDepth(int depth);
  // The pages share the button, so only the open one touches it.
  void UpdateRecvAllButton();
  void UpdateTimeRemainingLabel();
  void OnReceiveAllReward();
  virtual void RequestList() = 0;

  void Bind(Binder& bind) override;

 protected:
  using Missions = std::vector<rows::MissionProgress>;

  struct Kind {
    std::string_view missionType;
    LobbyMainPanel::MissionAllCompleted mark;
    bool UserInfoManager::* completed;
  };

  explicit MissionPage(Kind kind) : kind_(kind) {}

  // For RequestMissionList.
  auto ListHandler() {
    return WhileAlive([this](const auto& missions) {
      itemList_.assign(missions.begin(), missions.end());
      RespawnMissionItems();
    });
  }
  virtual void RespawnMissionItems();
  // The missions that get a row.
  virtual Missions OpenMissions() const;

  Missions itemList_;
  Ref<MissionListView> list_;

 private:
  void OnEnable() override;
  void RequestAcceptMission(const rows::MissionProgress& mission);
  // Why the rewards cannot be taken together; empty when they can.
  std::string_view CheckListForAllRecv(const Missions& ready);
  void ResponsMissionRewardReceive(const std::vector<rows::MissionGrant>& gifts);
  void ResponsReceiveAllReward(const std::vector<rows::MissionGrant>& gifts);
  void ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg);
  void FinishReceiving(bool paid);

  Kind kind_;
  Ref<UIButton> recvAllButton_;
  Ref<SceneObject> completeSprite;
  Ref<LobbyMainPanel> lobby;
  Missions shown_;
  bool bSetFirstTime_ = true;
  bool inReceiveAll = false;
  bool player_max_coin = false;
  bool player_max_seal = false;
  bool player_max_item = false;
};
