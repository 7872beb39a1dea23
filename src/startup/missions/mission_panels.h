// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/missions/mission_page.h"

class UIButton;

// Today's missions that have not been received.
class DailyPanel : public MissionPage {
 public:
  DailyPanel();
  void RequestMissionDailyList();
  void RequestList() override { RequestMissionDailyList(); }
  void OnReceiveAllReward() override;
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void ResponsMissionDailyList(const APIMissionDailyRes& res);
  RowMap& MissionItemList() override { return DailyMissionItemList_; }
  const TemplatePtr& MissionItemTemplate() const override { return dailyMissionItem; }

  TemplatePtr dailyMissionItem;
  Ref<SceneObject> weeklyPanel;
  RowMap DailyMissionItemList_;
};

// This week's missions that have not been received. It starts hidden; the popup shows it.
class WeeklyPanel : public MissionPage {
 public:
  WeeklyPanel();
  void RequestMissionWeeklyList();
  void RequestList() override { RequestMissionWeeklyList(); }
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ResponsMissionWeeklyList(const APIMissionWeeklyRes& res);
  RowMap& MissionItemList() override { return WeeklyMissionItemList_; }
  const TemplatePtr& MissionItemTemplate() const override { return weeklyMissionItem; }

  TemplatePtr weeklyMissionItem;
  RowMap WeeklyMissionItemList_;
};

// The lasting missions: of each category (mission_detail) the first tier that has not been
// received, ten categories to a page. Receiving a tier turns its row into the next tier. It
// relies on the list's order: the mission of id k is at position k - 1, and a category's tiers
// follow one another.
class NormalMissionPanel : public MissionPage {
 public:
  NormalMissionPanel();
  void RequestMissionCommonList();
  void RequestList() override { RequestMissionCommonList(); }
  void OnNextPage();
  void OnPreviousPage();
  void OnReceiveAllReward() override;
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void OnEnable() override;
  void ResponsMissionCommonList(const APIMissionCommonRes& res);
  void RespawnMissionItems() override;
  void ShowPage();
  void ResponsMissionRewardReceive(const Grants& gifts) override;
  void ResponsReceiveAllReward(const Grants& gifts) override;
  // The record of the same category that follows the mission, if any.
  const rows::MissionProgress* NextTier(int missionId) const;
  // Turns the row into the next tier, or removes it; says whether it stays.
  bool MoveToNextTier(MissionProgressRow& row, int missionId, bool waitsInBoth);
  void ReplaceCurrent(int missionId, const rows::MissionProgress* next);
  void EnableClearButton();
  RowMap& MissionItemList() override { return NormalMissionItemList_; }
  const TemplatePtr& MissionItemTemplate() const override { return normalMissionItem; }

  TemplatePtr normalMissionItem;
  Ref<UIButton> missionClearBtn;
  Ref<SceneObject> leftArrowBtn;
  Ref<SceneObject> rightArrowBtn;
  RowMap NormalMissionItemList_;
  Missions currentMissionList;
  std::set<std::string> missionDetailsList;
  int currentPage = 1;
  bool inRecvAll = false;
};
