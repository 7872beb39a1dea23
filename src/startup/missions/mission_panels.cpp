// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_panels.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "rules/content/mission_function.h"
#include "startup/missions/mission_popup_dlg.h"
#include "startup/missions/mission_rewards.h"
#include "startup/missions/mission_rows.h"

namespace {

using Mark = LobbyMainPanel::MissionAllCompleted;

// Turns a list of one record type into the common mission records that MissionPage works on. The
// two iterators select the vector's range constructor, so MissionProgress must be constructible
// from Record.
template <class Record>
std::vector<rows::MissionProgress> Progress(const std::vector<Record>& records) {
  return {records.begin(), records.end()};
}

}  // namespace

// The four values must belong to the same page: its tab, the mission type sent with a receive-all,
// the lobby mark and the completion flag.
DailyPanel::DailyPanel()
    : MissionPage({MissionPopupDlg::DAILY, TemplateText::DAILY_MISSION, Mark::DAILY,
                   &UserInfoManager::MissionDailyCompleted}) {}

void DailyPanel::Start() {
  // The lobby comes first because turning the button off also clears the page's mark there.
  LookUpLobby();
  TurnOffRecvAllButton();
}

// The weekly page is shown in the template; the daily page hides it.
void DailyPanel::Update() {
  // Runs at each update, so a weekly page that becomes active while this one is on show is hidden
  // again. The weekly panel is an optional binding and may be null.
  if (weeklyPanel && weeklyPanel->IsActive() && Owner().IsActive()) weeklyPanel->SetActive(false);
}

void DailyPanel::RequestMissionDailyList() {
  // AddWaiting only appends, so the ids of an earlier list must go before a new one arrives.
  ClearRewardLists();
  RequestMissionList<APIMissionDailyRes>(APICommand::MISSION_DAILY, MissionFunction::mission_daily,
                                         WhileAlive(&DailyPanel::ResponsMissionDailyList));
}

void DailyPanel::ResponsMissionDailyList(const APIMissionDailyRes& res) {
  // An empty answer leaves the rows and itemList_ as they were.
  if (res.field.empty()) return CLog::Warning("ResponsMissionDailyList res.field Null");
  TakeList(Progress(res.field));
}

// With nothing to receive, the shared button goes dead, and looks it, until a page turns it on.
void DailyPanel::OnReceiveAllReward() {
  if (!rewardIdListForAllRecv_.empty()) return MissionPage::OnReceiveAllReward();
  CLog::Log("No reward to get");
  // Changes the button alone. TurnOffRecvAllButton would also clear the page's mark in the lobby.
  recvAllBtnCollider->SetEnabled(false);
  recvAllBtnCollider->Get<UIButton>()->SetDisabledLook(true);
}

void DailyPanel::Bind(Binder& bind) {
  MissionPage::Bind(bind);
  BIND_FIELD(dailyMissionItem);
  BIND_OPTIONAL(weeklyPanel);
}

WeeklyPanel::WeeklyPanel()
    : MissionPage({MissionPopupDlg::WEEKLY, TemplateText::WEEKLY_MISSION, Mark::WEEKLY,
                   &UserInfoManager::MissionWeeklyCompleted}) {}

void WeeklyPanel::OnCreate() {
  // The base stores the popup, which IsOnItsTab needs when the page is later enabled.
  MissionPage::OnCreate();
  Owner().SetActive(false);
}

// The lobby is looked up first: the first enabling comes before the start.
void WeeklyPanel::OnEnable() {
  if (!IsOnItsTab()) return;
  LookUpLobby();
  scrollView_->ResetPosition();
  TurnOffRecvAllButton();
  // Later openings send no request and keep the rows already built.
  if (std::exchange(bSetFirstTime_, false)) RequestMissionWeeklyList();
}

void WeeklyPanel::RequestMissionWeeklyList() {
  ClearRewardLists();
  RequestMissionList<APIMissionWeeklyRes>(APICommand::MISSION_WEEKLY,
                                          MissionFunction::mission_weekly,
                                          WhileAlive(&WeeklyPanel::ResponsMissionWeeklyList));
}

void WeeklyPanel::ResponsMissionWeeklyList(const APIMissionWeeklyRes& res) {
  if (res.field.empty()) return CLog::Warning("ResponsMissionWeeklyList res.field Null");
  TakeList(Progress(res.field));
}

void WeeklyPanel::Bind(Binder& bind) {
  MissionPage::Bind(bind);
  BIND_FIELD(weeklyMissionItem);
}

NormalMissionPanel::NormalMissionPanel()
    : MissionPage({MissionPopupDlg::NORMAL, TemplateText::NORMAL_MISSION, Mark::NORMAL,
                   &UserInfoManager::MissionNormalCompleted}) {}

// The normal list is asked for once a popup, when its tab first opens.
void NormalMissionPanel::Start() {
  LookUpLobby();
  currentMissionList.clear();
  currentPage = 1;
  leftArrowBtn->SetActive(false);
  rightArrowBtn->SetActive(false);
  // Stays off until EnableClearButton runs, either for a mission that the list marks as received
  // or after a reward is taken here.
  missionClearBtn->SetInteractable(false);
  TurnOffRecvAllButton();
  // Asked for last, so that none of the resets above can undo what the answer sets.
  RequestMissionCommonList();
}

void NormalMissionPanel::OnEnable() {
  // Replaces the base's version without its tab test or request, because Start asks for this list.
  scrollView_->ResetPosition();
}

void NormalMissionPanel::RequestMissionCommonList() {
  ClearRewardLists();
  // RespawnMissionItems skips each detail already in this set. Left filled, it would keep the
  // missions of a new list from being shown.
  missionDetailsList.clear();
  RequestMissionList<APIMissionCommonRes>(
      APICommand::MISSION_COMMON, MissionFunction::mission_common,
      WhileAlive(&NormalMissionPanel::ResponsMissionCommonList));
}

void NormalMissionPanel::ResponsMissionCommonList(const APIMissionCommonRes& res) {
  if (res.field.empty()) return CLog::Warning("ResponsMissionCommonList res.field Null");
  TakeList(Progress(res.field));
}

void NormalMissionPanel::RespawnMissionItems() {
  recvAllCurrentState = kNothingToReceive;
  currentMissionList.clear();
  // Keeps the first mission not yet received for each mission_detail. If the list holds details 7,
  // 7, 8 and the first is received, the second 7 and the 8 are shown. The order of the list
  // therefore decides which tier comes first.
  for (const rows::MissionProgress& mission : itemList_) {
    if (mission.received) {
      EnableClearButton();
    } else if (missionDetailsList.insert(mission.mission_detail).second) {
      currentMissionList.push_back(mission);
    }
  }
  ShowPage();
}

// Each page has its own rows, map and waiting rewards, so receive-all takes the rows on show.
void NormalMissionPanel::ShowPage() {
  grid_->Owner().DestroyChildren();
  MissionItemList().clear();
  // Emptied before the rows are added, because AddRow puts the finished missions of this page back
  // into the lists.
  ClearRewardLists();
  recvAllCurrentState = kNothingToReceive;
  const MissionPageRange range =
      PageOfMissions(currentPage, static_cast<int>(currentMissionList.size()));
  // The arrow handlers change currentPage without checking it, so the page number that
  // PageOfMissions settled on is stored back.
  currentPage = range.page;
  for (int i = range.first; i < range.end; ++i) AddRow(currentMissionList[i]);
  leftArrowBtn->SetActive(range.hasPrevious);
  rightArrowBtn->SetActive(range.hasNext);
  // AddRow has already turned the button on if a row is finished, so only the opposite case is
  // left to handle.
  if (rewardList_.empty()) TurnOffRecvAllButton();
  ShowRowsFromTop();
}

void NormalMissionPanel::OnNextPage() {
  ++currentPage;
  // The task waits for the end of the frame, so its scroll reset comes after ShowPage has built
  // the new rows.
  StartTask(ScrollViewRefresh());
  ShowPage();
}

void NormalMissionPanel::OnPreviousPage() {
  --currentPage;
  StartTask(ScrollViewRefresh());
  ShowPage();
}

// Tiers of one mission stand next to each other in itemList_ and share a mission_detail. The
// pointer returned leads into itemList_ and must not outlive a change to that list. It is null for
// an unknown id, the last entry or a neighbour with another detail.
const rows::MissionProgress* NormalMissionPanel::NextTier(int missionId) const {
  const auto mission = std::ranges::find(itemList_, missionId, &rows::MissionProgress::mission_id);
  if (mission == itemList_.end() || std::next(mission) == itemList_.end()) return nullptr;
  const auto next = std::next(mission);
  return next->mission_detail == mission->mission_detail ? &*next : nullptr;
}

void NormalMissionPanel::ReplaceCurrent(int missionId, const rows::MissionProgress* next) {
  const auto current =
      std::ranges::find(currentMissionList, missionId, &rows::MissionProgress::mission_id);
  if (current == currentMissionList.end()) return;
  // The next tier takes the same place in the list, so the mission keeps its position among the
  // pages.
  if (next) {
    *current = *next;
  } else {
    currentMissionList.erase(current);
  }
}

bool NormalMissionPanel::MoveToNextTier(MissionProgressRow& row, int missionId, bool waitsInBoth) {
  const rows::MissionProgress* next = NextTier(missionId);
  ReplaceCurrent(missionId, next);
  // The row may live on under the next tier's id, which ShowRow adds, so the old key has to go.
  MissionItemList().erase(missionId);
  if (!next) {
    row.Owner().Destroy();
    return false;
  }
  const rows::MissionProgress tier = *next;
  ShowRow(row, tier);
  // A single receive adds a finished next tier to both lists. During a receive-all it joins
  // rewardList_ alone, so it stays apart from the ids still being paid, and
  // ResponsReceiveAllReward copies it over afterwards.
  if (waitsInBoth) {
    AddWaiting(tier);
  } else if (IsDone(tier)) {
    recvAllCurrentState = kSomethingToReceive;
    rewardList_.push_back(tier.mission_id);
    TurnOnRecvAllButton();
  }
  return true;
}

void NormalMissionPanel::ResponsMissionRewardReceive(const Grants& gifts) {
  if (gifts.empty()) return FreeRecvAllButton();
  if (IsDestroyed()) return ApplyMissionGrants(gifts);
  const rows::MissionGrant& gift = gifts.front();
  int count = RowCount();
  const Ref<MissionProgressRow> row = FindRow(gift.mission_id);
  if (!row) return CLog::Error("Not Found Mission Reward");

  const bool wasFirst = grid_->IndexOf(Ref<SceneObject>(row->Owner())) == 0;
  ReceiveProcess(gift, true);
  // The next tier is added before the old id is removed. If 11 is taken and 12 is already
  // finished, the lists go from [11] to [11, 12] to [12], and the button stays on.
  if (!MoveToNextTier(*row, gift.mission_id, true)) --count;
  RemoveWaiting(gift.mission_id);
  EnableClearButton();
  if (count > 0) grid_->RepositionLater();
  if (count >= kFewestRowsToDrag) TurnOnDragScrollAll();
  if (!wasFirst) StartTask(ScrollViewRefresh());
  if (count < kFewestRowsToDrag) TurnOffDragScrollAll();
  if (rewardList_.empty() || rewardIdListForAllRecv_.empty()) {
    recvAllCurrentState = kNothingToReceive;
    TurnOffRecvAllButton();
  }
  // currentMissionList covers all pages while count covers the rows on show. An emptied page with
  // missions left elsewhere is therefore built again, not marked complete.
  if (currentMissionList.empty()) return ShowAllComplete();
  if (count == 0) ShowPage();
}

void NormalMissionPanel::OnReceiveAllReward() {
  if (rewardIdListForAllRecv_.empty()) return CLog::Log("No reward to get");
  if (!inRecvAll && rewardList_.size() == 1) return ReceiveFirstWaiting();
  if (!inRecvAll && RefuseReceiveAll()) return;
  SendReceiveAll(inRecvAll);
}

void NormalMissionPanel::ResponsReceiveAllReward(const Grants& gifts) {
  if (!TakeReceiveAllAnswer(gifts, inRecvAll)) return;
  const std::optional<int> left = ReceiveAllRows(gifts, "Not Found Mission Reward",
                                                 [this](MissionProgressRow& row, int missionId) {
                                                   // Removes the paid id first, so that after the loop
                                                   // rewardList_ holds the finished next tiers and
                                                   // whatever was not paid.
                                                   std::erase(rewardList_, missionId);
                                                   return MoveToNextTier(row, missionId, false);
                                                 });
  if (!left) return;
  const int count = *left;
  StartTask(ScrollViewRefresh());
  grid_->RepositionLater();
  inRecvAll = false;
  if (count < kFewestRowsToDrag) {
    TurnOffDragScrollAll();
    DialogManager::Instance().AddDialog("MissionAllGetDlg", "",
                                        WhileAlive(&NormalMissionPanel::ResetGrid));
  } else {
    DialogManager::Instance().AddDialog("MissionAllGetDlg");
  }
  EnableClearButton();
  if (!rewardList_.empty()) {
    // These ids form the next receive-all. If 11 and 21 were paid and only 12 of their next tiers
    // is finished, both lists become [12].
    rewardIdListForAllRecv_ = rewardList_;
  } else {
    recvAllCurrentState = kNothingToReceive;
    TurnOffRecvAllButton();
  }
  if (currentMissionList.empty()) return ShowAllComplete();
  if (count == 0) ShowPage();
}

void NormalMissionPanel::EnableClearButton() {
  missionClearBtn->SetInteractable(true);
}

void NormalMissionPanel::Bind(Binder& bind) {
  MissionPage::Bind(bind);
  BIND_FIELD(normalMissionItem);
  BIND_FIELD(missionClearBtn);
  BIND_FIELD(leftArrowBtn);
  BIND_FIELD(rightArrowBtn);
  BIND_METHOD(OnNextPage);
  BIND_METHOD(OnPreviousPage);
}

REGISTER_COMPONENT(DailyPanel);
REGISTER_COMPONENT(WeeklyPanel);
REGISTER_COMPONENT(NormalMissionPanel);
