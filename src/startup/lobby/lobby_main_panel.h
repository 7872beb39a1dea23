// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "platform/engine/component.h"

class LobbyEventStageButton;
class UILabel;
class WorldNoticeDlg;

// The home lobby. Every return loads it anew: it refreshes what the player is told about, resumes
// the tutorial and decides whether the map shows. Answers may arrive after the player has left.
class LobbyMainPanel : public Component {
 public:
  enum class MissionAllCompleted { NORMAL, DAILY, WEEKLY, NONE };

  // The mission button's mark shows while any kind has a reward waiting.
  void TurnOnNewIcon(MissionAllCompleted typeMission) { SetMissionMark(typeMission, true); }
  void TurnOffNewIcon(MissionAllCompleted typeMission) { SetMissionMark(typeMission, false); }
  void TurnOnNewIconBeginner();
  void TurnOffNewIconBeginner();
  void CheckAllMissionCompleted();
  // Each of the first three goes on to the next.
  void LoadDailyMissionList();
  void LoadWeeklyMissionList();
  void LoadNormalMissionList();
  void LoadBeginnerMissionList();
  void LoadMissionList() { LoadDailyMissionList(); }
  void ReplaceMissionPopupToCompleted();

  void OnMissionClick();
  void OnBeginnerMissionClick();
  void OnAreaSelectionClick();

  // Offers stones for a video.
  void OfferRewardVideo();
  // Pays for the watched video.
  void DiamondRewardCallback();

  void Bind(Binder& bind) override;

 private:
  using RefreshProcFunc = void (LobbyMainPanel::*)();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void ShowWidgets();
  void FollowPreviousScene();

  void SetMissionMark(MissionAllCompleted kind, bool waiting);
  template <class Answer>
  bool TakeMissions(const Answer& answer, MissionAllCompleted kind, bool& completed);
  void TurnOffBeginnerMission(const std::string& buttonId);

  void FillRefreshQueue();
  void AddRefreshProc(RefreshProcFunc procedure);
  void RequestRefresh();
  void RequestGiftAll();
  void RequestFriendAll();
  void RequestEventStageInfo();
  void RequestHelpers();
  void RequestNews();
  void SendGetNews();

  void AfterBattle();
  void DiamondCollectCallback(const std::string& buttonId);
  void CheckRaidAppearance(const std::string& buttonId);

  Ref<UILabel> levelLabel_;
  Ref<SceneObject> eventStageButton_;
  Ref<WorldNoticeDlg> worldNoticeBoard_;
  Ref<SceneObject> treasureUp_;
  Ref<LobbyEventStageButton> lobbyEventStageButton;
  Ref<SceneObject> groupButtnNewMark_;
  Ref<SceneObject> giftButtnNewMark_;
  Ref<SceneObject> treasureButtnNewMark_;
  Ref<SceneObject> friendNewMark_;
  Ref<UILabel> tipTextLabel_;
  Ref<SceneObject> tipBubble_;  // the lobby's own guide, quiet while the tutorial's speaks
  Ref<SceneObject> raidButton_;
  Ref<SceneObject> backButton_;
  Ref<SceneObject> missionButton;
  Ref<SceneObject> missionBeginnerButton;

  std::map<MissionAllCompleted, bool> missionMark;
  bool newMissionRewardFound = false;
  std::deque<RefreshProcFunc> refreshProcList_;
};
