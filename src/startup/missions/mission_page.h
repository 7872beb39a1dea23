// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "network/records/mission_records.h"
#include "platform/engine/asset.h"
#include "platform/engine/task.h"
#include "startup/lobby/lobby_main_panel.h"

class MissionPopupDlg;
class MissionProgressRow;
class TapArea;
class UIGrid;
class UIScrollView;
class UserInfoManager;

// The body that the daily, weekly and normal pages of the mission popup share. A page keeps the
// list that the server sent, a row for each mission on show (in a map by mission id), and the ids
// of those whose reward is waiting: rewardList_ and rewardIdListForAllRecv_, which agree after a
// rebuild and part while rewards are taken. The pages share the popup's receive-all button.
class MissionPage : public Component {
 public:
  using RowMap = std::map<int, Ref<MissionProgressRow>>;
  // Values of recvAllCurrentState.
  static constexpr int kNoListYet = -1;
  static constexpr int kNothingToReceive = 0;
  static constexpr int kSomethingToReceive = 1;
  // Fewer rows than this fit in the view, and the list does not drag.
  static constexpr int kFewestRowsToDrag = 3;

  void SetScrollViewDepth(int depth);
  virtual void TurnOnRecvAllButton();
  virtual void TurnOffRecvAllButton();
  void TurnOnDragScrollAll();
  void TurnOffDragScrollAll();
  void UpdateTimeRemainingLabel();
  // The rows' callback.
  void GetMissionReward(int missionId, const std::string& missionType,
                        const std::string& rewardGetMsg, const std::string& rewardType,
                        int rewardId);
  void GetAllMissionReward() { OnReceiveAllReward(); }
  virtual void OnReceiveAllReward();
  // How many of the three caps the rewards waiting have reached.
  int CheckListForAllRecv();
  void ResetGrid(const std::string& btnName);
  int recvAllAvailable() const { return recvAllCurrentState; }
  // Asks for the page's list.
  virtual void RequestList() = 0;

  void Bind(Binder& bind) override;

  const int panelNumber;

 protected:
  using Missions = std::vector<rows::MissionProgress>;
  using Grants = std::vector<rows::MissionGrant>;

  struct Kind {
    int panelNumber;
    std::string_view missionType;
    LobbyMainPanel::MissionAllCompleted mark;
    bool UserInfoManager::* completed;
  };
  explicit MissionPage(Kind kind);

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  // The page's map of rows and its row template, which each page names itself.
  virtual RowMap& MissionItemList() = 0;
  virtual const TemplatePtr& MissionItemTemplate() const = 0;
  virtual void RespawnMissionItems();
  virtual void ResponsMissionRewardReceive(const Grants& gifts);
  virtual void ResponsReceiveAllReward(const Grants& gifts);

  void LookUpLobby();
  bool IsOnItsTab() const;
  void ClearRewardLists();
  void TakeList(const Missions& missions);
  // A row for the mission under the grid, in the map, and its id among the waiting when done.
  Ref<MissionProgressRow> AddRow(const rows::MissionProgress& mission);
  void ShowRow(MissionProgressRow& row, const rows::MissionProgress& mission);
  void AddWaiting(const rows::MissionProgress& mission);
  static bool IsDone(const rows::MissionProgress& mission);
  void RemoveWaiting(int missionId);
  Ref<MissionProgressRow> FindRow(int missionId) const;
  int RowCount() const;
  // Lays the rows out from the top: a list too short to drag holds still, an empty one is done.
  void ShowRowsFromTop();
  void RequestAcceptMission(int missionId, const std::string& missionType,
                            const std::string& rewardType, int rewardId);
  // Stops a receive-all at a cap, with its message, and frees the button.
  bool RefuseReceiveAll();
  // Receive-all of a single reward goes as a single receive.
  void ReceiveFirstWaiting();
  void SendReceiveAll(bool& underWay);
  // The shared start of a receive-all answer: an empty one frees the button, and a page that has
  // gone applies the grants alone. False when nothing more is to be done.
  bool TakeReceiveAllAnswer(const Grants& gifts, bool& underWay);
  // Pays each grant to its row and lets the page settle the row, true when the row stays on show.
  // Gives the rows left on show, or nothing when a row is missing.
  using RowSettler = std::function<bool(MissionProgressRow& row, int missionId)>;
  std::optional<int> ReceiveAllRows(const Grants& gifts, std::string_view rowMissing,
                                    const RowSettler& settle);
  void ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg);
  // After a refusal the button takes taps again, as long as something waits.
  void FreeRecvAllButton();
  void ShowAllComplete();
  Task ScrollViewRefresh();

  Ref<MissionPopupDlg> missionPopupPanel;
  Ref<UIGrid> grid_;
  Ref<UIScrollView> scrollView_;
  Ref<SceneObject> verticalSlider;
  Ref<TapArea> recvAllBtnCollider;
  Ref<SceneObject> completeSprite;
  Ref<LobbyMainPanel> lobby;
  Missions itemList_;
  std::vector<int> rewardList_;
  std::vector<int> rewardIdListForAllRecv_;
  std::string MissionRewardMsg;
  bool bSetFirstTime_ = true;
  bool inReceiveAll = false;
  bool player_max_coin = false;
  bool player_max_seal = false;
  bool player_max_item = false;
  int recvAllCurrentState = kNoListYet;

 private:
  const Kind kind_;
};
