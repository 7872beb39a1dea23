#pragma once

#include "framework/dialogs/dialog_base.h"
#include "platform/time/date_time.h"

class MissionPage;
class UIToggle;

// The daily, weekly and normal missions on three tabs. It keeps the mission clock, which starts
// from the server's time and runs on real time; no tab opens before that time is known.
class MissionPopupDlg : public DialogBase {
 public:
  enum Tab { DAILY, WEEKLY, NORMAL, MAX_COUNT };

  void OpenTabNumber(int tab);
  MissionPage& CurrentPage() const;
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void RequestServerTime();
  void StartClock(DateTime serverTime);
  void SetClock(DateTime time);
  void NotifyChangeTimePanel();
  void OpenTab(int tab);

  std::vector<Ref<UIToggle>> tabBt_;
  std::vector<Ref<MissionPage>> tabOb_;
  int currentChosenTab = DAILY;
  DateTime realTime_;
  DateTime notifyTime_;  // the clock at the last change of minute
  bool setTimer_ = false;
  double timerOneSec_ = 0;
};
