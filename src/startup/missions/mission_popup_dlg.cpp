#include "startup/missions/mission_popup_dlg.h"

#include "framework/player/user_info_manager.h"
#include "network/records/master_records.h"
#include "network/shared/mission_progress.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_toggle.h"
#include "rules/content/system_function.h"
#include "startup/lobby/lobby_request.h"
#include "startup/missions/mission_page.h"

void MissionPopupDlg::Start() {
  DialogBase::Start();
  for (const Ref<MissionPage>& page : tabOb_) page->SetScrollViewDepth(DlgDepth() + 1);
  for (const Ref<UIToggle>& toggle : tabBt_) toggle->SetEnabled(false);
  RequestServerTime();
}

void MissionPopupDlg::RequestServerTime() {
  RequestQuietly<APIServerTimeRes>(APICommand::SERVER_TIME, SystemFunction::server_time)
      .Then(WhileAlive([this](const auto& answer) {
        if (answer) StartClock(answer->field.at(0).ToUtc());
      }));
}

void MissionPopupDlg::StartClock(DateTime serverTime) {
  SetClock(serverTime);
  notifyTime_ = serverTime;
  setTimer_ = true;
  for (const Ref<UIToggle>& toggle : tabBt_) toggle->SetEnabled(true);
  OpenTab(DAILY);
}

void MissionPopupDlg::SetClock(DateTime time) {
  realTime_ = time;
  timerOneSec_ = Time::RealNow();
  UserInfoManager::Instance().missionTimeCount_ = time;
}

void MissionPopupDlg::Update() {
  if (!setTimer_) return;
  const double elapsed = Time::RealNow() - timerOneSec_;
  if (elapsed >= 1) SetClock(realTime_.AddSeconds(elapsed));
  if (realTime_.Minute() == notifyTime_.Minute()) return;
  NotifyChangeTimePanel();
  notifyTime_ = realTime_;
}

// The lists begin anew at local midnight.
void MissionPopupDlg::NotifyChangeTimePanel() {
  if (currentChosenTab == NORMAL) return;
  const auto periodAt = currentChosenTab == WEEKLY ? MissionPeriod::Week : MissionPeriod::Day;
  if (periodAt(realTime_).start > periodAt(notifyTime_).start) {
    CurrentPage().RequestList();
  } else {
    CurrentPage().UpdateTimeRemainingLabel();
  }
}

void MissionPopupDlg::OpenTabNumber(int tab) {
  if (setTimer_) OpenTab(tab);
}

void MissionPopupDlg::OpenTab(int tab) {
  CurrentPage().Owner().SetActive(false);
  currentChosenTab = tab;
  tabBt_.at(tab)->SetValue(true);
  CurrentPage().Owner().SetActive(true);
  CurrentPage().UpdateRecvAllButton();
  CurrentPage().UpdateTimeRemainingLabel();
}

MissionPage& MissionPopupDlg::CurrentPage() const {
  return *tabOb_.at(currentChosenTab);
}

void MissionPopupDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(tabBt_);
  BIND_FIELD(tabOb_);
  BIND_METHOD(OpenTabNumber);
}
REGISTER_COMPONENT(MissionPopupDlg);

// The receive-all button that the pages share. It takes no second tap until the page frees it.
class MissionRecvAllBtn : public Component {
 public:
  void OnClick() {
    Get<TapArea>()->SetEnabled(false);
    Owner().GetInParents<MissionPopupDlg>()->CurrentPage().OnReceiveAllReward();
  }
  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }
};
REGISTER_COMPONENT(MissionRecvAllBtn);
