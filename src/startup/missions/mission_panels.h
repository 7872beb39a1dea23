#pragma once

#include "startup/missions/mission_page.h"

// Today's missions.
class DailyPanel : public MissionPage {
 public:
  DailyPanel();
  void RequestList() override;
};

// This week's missions.
class WeeklyPanel : public MissionPage {
 public:
  WeeklyPanel();
  void RequestList() override;
};

// The lasting missions: of each category the first tier that has not been received.
class NormalMissionPanel : public MissionPage {
 public:
  NormalMissionPanel();
  void RequestList() override;
  void OnNextPage() { TurnPage(1); }
  void OnPreviousPage() { TurnPage(-1); }
  void Bind(Binder& bind) override;

 private:
  void RespawnMissionItems() override;
  Missions OpenMissions() const override;
  void TurnPage(int step);

  Ref<UIButton> missionClearBtn;
};
