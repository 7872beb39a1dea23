// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "platform/time/date_time.h"

class DailyPanel;
class NormalMissionPanel;
class UIToggle;
class WeeklyPanel;

// The daily, weekly and normal missions on three tabs. It keeps the mission clock, which starts
// from the server's time and runs on real time, and has the daily or weekly page reload its list
// when the clock passes local midnight or the start of a local week. No tab opens before the
// server's time is known.
class MissionPopupDlg : public DialogBase {
 public:
  enum Tab { DAILY, WEEKLY, NORMAL, MAX_COUNT };

  // For the tab toggles.
  void OpenTabNumber(int tab);
  void Bind(Binder& bind) override;

  int currentChosenTab = DAILY;

 private:
  void Start() override;
  void Update() override;
  void RequestServerTime();
  void ResponsServerTime(DateTime serverTime);
  void SetClock(DateTime time);
  void NotifyChangeTimePanel();
  void OpenTab(int tab);
  void OnOpenTab();

  std::vector<Ref<UIToggle>> tabBt_;
  std::vector<Ref<SceneObject>> tabOb_;
  Ref<DailyPanel> panelDaily;
  Ref<WeeklyPanel> panelWeekly;
  Ref<NormalMissionPanel> panelNormal;
  DateTime realTime_;
  DateTime notifyTime_;  // the clock at the last change of minute
  bool setTimer_ = false;
  double timerOneSec_ = 0;
};
