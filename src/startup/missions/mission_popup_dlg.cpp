// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_popup_dlg.h"

#include "framework/player/user_info_manager.h"
#include "network/records/master_records.h"
#include "network/shared/mission_progress.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_toggle.h"
#include "rules/content/system_function.h"
#include "startup/lobby/lobby_request.h"
#include "startup/missions/mission_panels.h"

namespace {

// Runs the popup's clock and its tabs. Start hides the pages and asks for the server's time; the
// answer sets the clock, arms setTimer_ and opens the daily tab. From then on Update moves the
// clock forward, and on a change of minute the open daily or weekly page either reloads its list
// or refreshes its countdown. The clock is copied to UserInfoManager, where the rows read it. The
// receive-all button at the end passes its tap to whichever page is active.
constexpr double kClockStep = 1;

// A reload is due when the clock has passed into a later day or week of the device's calendar.
bool IsLaterPeriod(MissionPeriod (*periodAt)(DateTime), DateTime now, DateTime before) {
  // Comparing the starts of the periods catches a boundary however short the gap: 23:59 to 00:00
  // is a later day, 00:01 to 23:59 is not. A clock that moved back gives false.
  return periodAt(now).start > periodAt(before).start;
}

// A page whose state is neither of the two constants leaves the shared button as it was.
void ShowReceiveAllState(MissionPage& page, std::string_view pageName) {
  if (page.recvAllAvailable() == MissionPage::kNothingToReceive) {
    CLog::Log(fmt::format("TurnOffRecvAllButton for {}", pageName));
    page.TurnOffRecvAllButton();
  }
  if (page.recvAllAvailable() == MissionPage::kSomethingToReceive) {
    CLog::Log(fmt::format("TurnOnRecvAllButton for {}", pageName));
    page.TurnOnRecvAllButton();
  }
}

}  // namespace

void MissionPopupDlg::Start() {
  DialogBase::Start();
  // The tab numbers index both tabOb_ and tabBt_, so the two lists must be bound in the order
  // daily, weekly, normal. at() throws if an entry is missing.
  panelDaily = tabOb_.at(DAILY)->Get<DailyPanel>();
  panelWeekly = tabOb_.at(WEEKLY)->Get<WeeklyPanel>();
  panelNormal = tabOb_.at(NORMAL)->Get<NormalMissionPanel>();
  for (const Ref<MissionPage>& page :
       std::vector<Ref<MissionPage>>{panelDaily, panelWeekly, panelNormal}) {
    page->SetScrollViewDepth(DlgDepth() + 1);
  }
  for (const Ref<SceneObject>& page : tabOb_) page->SetActive(false);
  for (const Ref<UIToggle>& toggle : tabBt_) toggle->SetValue(false);
  RequestServerTime();
}

void MissionPopupDlg::RequestServerTime() {
  RequestQuietly<APIServerTimeRes>(APICommand::SERVER_TIME, SystemFunction::server_time)
      .Then(WhileAlive([this](const auto& answer) {
        // Without an answer, or with an empty one, setTimer_ stays false, so Update and
        // OpenTabNumber go on doing nothing.
        if (answer && !answer->field.empty()) ResponsServerTime(answer->field.front().ToUtc());
      }));
}

void MissionPopupDlg::ResponsServerTime(DateTime serverTime) {
  // The clock comes before OpenTab, because the page's countdown reads the copy that SetClock
  // stores. notifyTime_ starts equal to the clock, so the first Update sees no change of minute.
  SetClock(serverTime);
  notifyTime_ = serverTime;
  setTimer_ = true;
  OpenTab(DAILY);
}

void MissionPopupDlg::SetClock(DateTime time) {
  // These two belong together: realTime_ was right at the moment timerOneSec_. Setting one without
  // the other would count time twice or lose it.
  realTime_ = time;
  timerOneSec_ = Time::RealNow();
  UserInfoManager::Instance().missionTimeCount_ = time;
}

// On real time, so that a dialog that stops time does not stop the clock.
void MissionPopupDlg::Update() {
  if (!setTimer_) return;
  const double elapsed = Time::RealNow() - timerOneSec_;
  // The whole elapsed time is added, not one step, so a frame that comes after 2.4 seconds moves
  // the clock by 2.4 and slow frames cost nothing.
  if (elapsed >= kClockStep) SetClock(realTime_.AddSeconds(elapsed));
  if (realTime_.Minute() == notifyTime_.Minute()) return;
  // NotifyChangeTimePanel compares the clock with notifyTime_, so notifyTime_ may move on only
  // after the call; otherwise no new day or week would be noticed.
  NotifyChangeTimePanel();
  notifyTime_ = realTime_;
}

// The lists begin anew at local midnight, and the weekly one on a local Monday.
void MissionPopupDlg::NotifyChangeTimePanel() {
  // Only the open page is told. The normal tab matches neither branch, as its missions have no
  // countdown.
  if (currentChosenTab == WEEKLY) {
    if (IsLaterPeriod(MissionPeriod::Week, realTime_, notifyTime_)) {
      return panelWeekly->RequestMissionWeeklyList();
    }
    return panelWeekly->UpdateTimeRemainingLabel();
  }
  if (currentChosenTab == DAILY) {
    if (IsLaterPeriod(MissionPeriod::Day, realTime_, notifyTime_)) {
      return panelDaily->RequestMissionDailyList();
    }
    panelDaily->UpdateTimeRemainingLabel();
  }
}

void MissionPopupDlg::OpenTabNumber(int tab) {
  if (setTimer_) OpenTab(tab);
}

void MissionPopupDlg::OpenTab(int tab) {
  currentChosenTab = tab;
  for (int other = DAILY; other < MAX_COUNT; ++other) {
    if (!tabOb_.at(other) || !tabBt_.at(other)) return;
    // Each tab is switched off before the chosen one is switched on, so one page at most is
    // active, which OnOpenTab and the receive-all button rely on.
    tabOb_.at(other)->SetActive(false);
    tabBt_.at(other)->SetValue(false);
  }
  tabBt_.at(tab)->SetValue(true);
  tabOb_.at(tab)->SetActive(true);
  OnOpenTab();
}

// The page that has just opened sets the shared receive-all button.
void MissionPopupDlg::OnOpenTab() {
  if (tabOb_.at(DAILY)->IsActive()) {
    ShowReceiveAllState(*panelDaily, "Daily");
    return panelDaily->UpdateTimeRemainingLabel();
  }
  if (tabOb_.at(WEEKLY)->IsActive()) {
    ShowReceiveAllState(*panelWeekly, "Weekly");
    return panelWeekly->UpdateTimeRemainingLabel();
  }
  if (tabOb_.at(NORMAL)->IsActive()) ShowReceiveAllState(*panelNormal, "Normal");
}

void MissionPopupDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(tabBt_);
  BIND_FIELD(tabOb_);
  BIND_METHOD(OpenTabNumber);
}
REGISTER_COMPONENT(MissionPopupDlg);

// The receive-all button that the pages share. It takes no second tap until a page frees it.
class MissionRecvAllBtn : public Component {
 public:
  void OnClick() {
    // Disabled before the page is called, not after, so that a page which frees the button during
    // the call is not overruled.
    collider->SetEnabled(false);
    if (dailyTab->IsActive()) return dailyTab->Get<DailyPanel>()->GetAllMissionReward();
    if (weeklyTab->IsActive()) return weeklyTab->Get<WeeklyPanel>()->OnReceiveAllReward();
    if (normalTab->IsActive()) normalTab->Get<NormalMissionPanel>()->OnReceiveAllReward();
  }
  void Bind(Binder& bind) override {
    BIND_FIELD(collider);
    BIND_FIELD(dailyTab);
    BIND_FIELD(weeklyTab);
    BIND_FIELD(normalTab);
    BIND_METHOD(OnClick);
  }

 private:
  Ref<TapArea> collider;
  Ref<SceneObject> dailyTab;
  Ref<SceneObject> weeklyTab;
  Ref<SceneObject> normalTab;
};
REGISTER_COMPONENT(MissionRecvAllBtn);
