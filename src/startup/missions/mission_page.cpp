// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_page.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "startup/missions/mission_get_message.h"
#include "startup/missions/mission_popup_dlg.h"
#include "startup/missions/mission_rewards.h"
#include "startup/missions/mission_rows.h"

namespace {

using namespace TemplateText;

constexpr float kRowScale = 0.85f;
constexpr float kResetScroll = 0.01f;
constexpr char kRowMissing[] = "Not Found Mission Reward";

// The server alone judges the other kinds.
std::string SingleCapMessage(const std::string& rewardType, int rewardId) {
  const UserInfoManager& user = UserInfoManager::Instance();
  if (IsRewardKind(rewardType, TemplateText::COIN) && user.TotalCoin() >= GAME_VALUE::MAX_COIN)
    return MISSION_REWARD_MAX_COIN;
  if (IsRewardKind(rewardType, TemplateText::SEAL) && user.TotalSeal() >= GAME_VALUE::MAX_SEAL)
    return MISSION_REWARD_MAX_SEAL;
  if (IsRewardKind(rewardType, TemplateText::ITEM) &&
      user.GetItemCount(rewardId) >= GAME_VALUE::MAX_ITEM) {
    // LookOfReward takes a mission record, so a temporary one carries just the kind and id needed
    // to find the item's name for the message.
    rows::MissionProgress item;
    item.reward_type = rewardType;
    item.reward_id = rewardId;
    return LookOfReward(item).name + MISSION_REWARD_MAX_ITEM;
  }
  return "";
}

// The kinds whose receipt the page announces.
bool IsAnnounced(const std::string& type) {
  // A kind outside this list is still paid by ReceiveProcess, but no dialog opens for it.
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{UNIT, COIN, ITEM, HEART, SEAL, CLEAR_TICKET},
      [&](std::string_view kind) { return IsRewardKind(type, kind); });
}

}  // namespace

// panelNumber is set from the parameter because it is declared before kind_, which is not yet
// initialised at that point.
MissionPage::MissionPage(Kind kind) : panelNumber(kind.panelNumber), kind_(kind) {}

void MissionPage::LookUpLobby() {
  // The search may find nothing, so code that uses lobby tests it first. A lobby once found is
  // kept.
  if (!lobby) lobby = Scene::FindFirst<LobbyMainPanel>();
}

void MissionPage::OnCreate() {
  // IsOnItsTab needs this popup. Without it the page counts as off its tab, and OnEnable does
  // nothing.
  missionPopupPanel = Owner().GetInParents<MissionPopupDlg>();
}

void MissionPage::Start() {
  LookUpLobby();
}

bool MissionPage::IsOnItsTab() const {
  return missionPopupPanel && missionPopupPanel->currentChosenTab == panelNumber;
}

// The first enabling on its tab asks for the list.
void MissionPage::OnEnable() {
  if (!IsOnItsTab()) return;
  scrollView_->ResetPosition();
  // The exchange clears the flag as it reads it, so later enablings only reset the scroll. An
  // enabling off its tab returns earlier and leaves the request still to be made.
  if (std::exchange(bSetFirstTime_, false)) RequestList();
}

void MissionPage::SetScrollViewDepth(int depth) {
  scrollView_->Get<UIPanel>()->SetDepth(depth);
}

void MissionPage::ClearRewardLists() {
  rewardList_.clear();
  rewardIdListForAllRecv_.clear();
}

// The waiting lists are not emptied on this path. The request must have called ClearRewardLists
// before, or AddWaiting would append the same ids twice.
void MissionPage::TakeList(const Missions& missions) {
  itemList_ = missions;
  RespawnMissionItems();
}

void MissionPage::RespawnMissionItems() {
  // The state is reset before the rows are added, because AddWaiting raises it again for each
  // finished mission.
  recvAllCurrentState = kNothingToReceive;
  if (!grid_) return;
  grid_->Owner().DestroyChildren();
  grid_->Reposition();
  // The map refers to the rows just destroyed, so it is emptied along with the grid.
  MissionItemList().clear();
  for (const rows::MissionProgress& mission : itemList_) {
    if (!mission.received) AddRow(mission);
  }
  ShowRowsFromTop();
}

void MissionPage::ShowRowsFromTop() {
  grid_->Reposition();
  scrollView_->ResetPosition();
  // A list that had shrunk stopped dragging; a new day, week or page may fill it again.
  if (RowCount() < kFewestRowsToDrag) {
    TurnOffDragScrollAll();
  } else {
    TurnOnDragScrollAll();
  }
  completeSprite->SetActive(RowCount() == 0);
}

Ref<MissionProgressRow> MissionPage::AddRow(const rows::MissionProgress& mission) {
  const Ref<SceneObject> object = Instantiate(MissionItemTemplate(), grid_->Owner());
  object->SetLocalScale(Vec3(kRowScale));
  const Ref<MissionProgressRow> row = object->Get<MissionProgressRow>();
  ShowRow(*row, mission);
  AddWaiting(mission);
  return row;
}

// Serves new rows and also a row that takes over its next tier. In the second case the caller must
// erase the old id from the map, since this adds only the new one.
void MissionPage::ShowRow(MissionProgressRow& row, const rows::MissionProgress& mission) {
  row.SetData(mission, WhileAlive(&MissionPage::GetMissionReward));
  MissionItemList()[mission.mission_id] = Ref<MissionProgressRow>(row);
}

bool MissionPage::IsDone(const rows::MissionProgress& mission) {
  return mission.progress_count >= mission.mission_count;
}

// Puts a finished mission in both waiting lists, so a mission at 5 of 5 is added and one at 4 of 5
// is not.
void MissionPage::AddWaiting(const rows::MissionProgress& mission) {
  if (!IsDone(mission)) return;
  recvAllCurrentState = kSomethingToReceive;
  rewardIdListForAllRecv_.push_back(mission.mission_id);
  rewardList_.push_back(mission.mission_id);
  TurnOnRecvAllButton();
}

void MissionPage::RemoveWaiting(int missionId) {
  // rewardList_ decides: an id missing there is left alone in rewardIdListForAllRecv_ too.
  if (std::ranges::count(rewardList_, missionId) == 0) return;
  std::erase(rewardList_, missionId);
  std::erase(rewardIdListForAllRecv_, missionId);
}

// Searches the grid's rows in order, not the map. An empty result means that the page has gone or
// that no row shows the mission, so callers must test it.
Ref<MissionProgressRow> MissionPage::FindRow(int missionId) const {
  if (IsDestroyed()) return {};
  for (const Ref<SceneObject>& object : grid_->Items()) {
    const Ref<MissionProgressRow> row = object->Get<MissionProgressRow>();
    if (row && row->MissionId() == missionId) return row;
  }
  return {};
}

int MissionPage::RowCount() const {
  return static_cast<int>(grid_->Items().size());
}

// The pages share the button, so a page that is not on show changes only the lobby's mark.
void MissionPage::TurnOnRecvAllButton() {
  if (Owner().IsActive()) {
    recvAllBtnCollider->SetEnabled(true);
    recvAllBtnCollider->Get<UIButton>()->SetDisabledLook(false);
  }
  if (lobby) lobby->TurnOnNewIcon(kind_.mark);
}

void MissionPage::TurnOffRecvAllButton() {
  if (Owner().IsActive()) {
    recvAllBtnCollider->SetEnabled(false);
    recvAllBtnCollider->Get<UIButton>()->SetDisabledLook(true);
  }
  if (lobby) lobby->TurnOffNewIcon(kind_.mark);
}

void MissionPage::TurnOnDragScrollAll() {
  verticalSlider->SetActive(true);
  scrollView_->draggable = true;
}

void MissionPage::TurnOffDragScrollAll() {
  verticalSlider->SetActive(false);
  scrollView_->draggable = false;
}

void MissionPage::UpdateTimeRemainingLabel() {
  for (const Ref<SceneObject>& object : grid_->Items()) {
    // Rows without a PeriodMissionRow component have no time to update and are passed over.
    if (const Ref<PeriodMissionRow> row = object->Get<PeriodMissionRow>()) {
      row->UpdateTimeRemainingLabel();
    }
  }
}

void MissionPage::GetMissionReward(int missionId, const std::string& missionType,
                                   const std::string& rewardGetMsg, const std::string& rewardType,
                                   int rewardId) {
  // Kept until the answer arrives, when ReceiveProcess shows it as the announcement.
  MissionRewardMsg = rewardGetMsg;
  RequestAcceptMission(missionId, missionType, rewardType, rewardId);
}

void MissionPage::RequestAcceptMission(int missionId, const std::string& missionType,
                                       const std::string& rewardType, int rewardId) {
  // A reward already at its cap is refused here with a notice, and no request is sent.
  if (const std::string refusal = SingleCapMessage(rewardType, rewardId); !refusal.empty()) {
    ShowMissionNotice(refusal);
    return FreeRecvAllButton();
  }
  // A single receive names its mission and passes an empty id list. SendReceiveAll does the
  // reverse, with mission 0 and the list of ids.
  RequestMissionRewards(missionType, missionId, {},
                        Callback(&MissionPage::ResponsMissionRewardReceive));
}

void MissionPage::ResponsMissionRewardReceive(const Grants& gifts) {
  if (gifts.empty()) return FreeRecvAllButton();
  // The answer can come after the page has gone. The player still gets the reward, but no row or
  // button may be touched.
  if (IsDestroyed()) return ApplyMissionGrants(gifts);
  const rows::MissionGrant& gift = gifts.front();
  // Counted before the row is destroyed, so the code below uses count - 1 for the rows left. With
  // 3 rows, 2 remain and dragging stops; with 1, none remain and the page is complete.
  const int count = RowCount();
  const Ref<MissionProgressRow> row = FindRow(gift.mission_id);
  if (!row) return CLog::Error(kRowMissing);

  // The position must be read while the row is still in the grid. Taking the first row leaves the
  // scroll where it is, and taking a later one sends it back to the top.
  const bool wasFirst = grid_->IndexOf(Ref<SceneObject>(row->Owner())) == 0;
  row->Owner().Destroy();
  MissionItemList().erase(gift.mission_id);
  ReceiveProcess(gift, true);
  RemoveWaiting(gift.mission_id);
  if (count - 1 > 0) grid_->RepositionLater();
  if (!wasFirst) StartTask(ScrollViewRefresh());
  if (count - 1 < kFewestRowsToDrag) TurnOffDragScrollAll();
  if (count == 1) ShowAllComplete();
  if (rewardList_.empty() || rewardIdListForAllRecv_.empty()) {
    recvAllCurrentState = kNothingToReceive;
    TurnOffRecvAllButton();
  }
}

void MissionPage::OnReceiveAllReward() {
  if (rewardIdListForAllRecv_.empty()) return CLog::Log("No reward to get");
  // One waiting reward takes the single path, so it gets the single cap check and its own
  // announcement in place of the receive-all dialog.
  if (rewardList_.size() == 1) return ReceiveFirstWaiting();
  if (!inReceiveAll && RefuseReceiveAll()) return;
  SendReceiveAll(inReceiveAll);
}

void MissionPage::ReceiveFirstWaiting() {
  // Callers must have checked that the list is not empty, since front() on an empty vector is
  // undefined.
  const Ref<MissionProgressRow> row = FindRow(rewardIdListForAllRecv_.front());
  if (!row) return CLog::Error(kRowMissing);
  MissionRewardMsg = row->MissionGetMsg();
  RequestAcceptMission(row->MissionId(), std::string(kind_.missionType), row->RewardType(),
                       row->RewardId());
}

bool MissionPage::RefuseReceiveAll() {
  // Coin alone at its cap gives the coin message and seal alone the seal message. Coin and seal
  // together make 2 and give the general one. An item cap alone sets no message, so the request
  // goes out.
  const int reached = CheckListForAllRecv();
  std::string_view refusal;
  if (reached == 1 && player_max_coin && !player_max_seal) refusal = MISSION_REWARD_MAX_COIN;
  if (reached == 1 && player_max_seal && !player_max_coin) refusal = MISSION_REWARD_MAX_SEAL;
  if (reached >= 2) refusal = Define::StringMessage::MAX_COUNT;
  if (refusal.empty()) return false;
  ShowMissionNotice(refusal);
  TurnOnRecvAllButton();
  return true;
}

// The flags are only ever raised: the popup is built anew at each opening.
int MissionPage::CheckListForAllRecv() {
  const UserInfoManager& user = UserInfoManager::Instance();
  for (const int missionId : rewardIdListForAllRecv_) {
    const Ref<MissionProgressRow> row = FindRow(missionId);
    // A waiting id whose row is not on show cannot be checked and does not count towards a cap.
    if (!row) continue;
    player_max_coin |= IsRewardKind(row->RewardType(), TemplateText::COIN) &&
                       user.TotalCoin() >= GAME_VALUE::MAX_COIN;
    player_max_item |= IsRewardKind(row->RewardType(), TemplateText::ITEM) &&
                       user.GetItemCount(row->RewardId()) >= GAME_VALUE::MAX_ITEM;
    player_max_seal |= IsRewardKind(row->RewardType(), TemplateText::SEAL) &&
                       user.TotalSeal() >= GAME_VALUE::MAX_SEAL;
  }
  // Each flag adds 0 or 1, so the result runs from 0 to 3. Two capped item rewards still count as
  // one.
  return player_max_coin + player_max_seal + player_max_item;
}

// The flag comes by reference because the normal page keeps its own, inRecvAll, while this class
// uses inReceiveAll.
void MissionPage::SendReceiveAll(bool& underWay) {
  underWay = true;
  RequestMissionRewards(kind_.missionType, 0, rewardIdListForAllRecv_,
                        Callback(&MissionPage::ResponsReceiveAllReward));
}

bool MissionPage::TakeReceiveAllAnswer(const Grants& gifts, bool& underWay) {
  if (gifts.empty()) {
    underWay = false;
    FreeRecvAllButton();
    return false;
  }
  if (!IsDestroyed()) return true;
  ApplyMissionGrants(gifts);
  return false;
}

std::optional<int> MissionPage::ReceiveAllRows(const Grants& gifts, std::string_view rowMissing,
                                               const RowSettler& settle) {
  // Starts from the rows on show and drops by one for each row that settle does not keep. With 5
  // rows and 3 grants whose rows all go, the result is 2.
  int count = RowCount();
  for (const rows::MissionGrant& gift : gifts) {
    const Ref<MissionProgressRow> row = FindRow(gift.mission_id);
    // Tests the count before this grant is settled, so callers must test the returned count again
    // for the last one.
    if (count < kFewestRowsToDrag) TurnOffDragScrollAll();
    if (!row) {
      CLog::Error(rowMissing);
      return std::nullopt;
    }
    // False keeps single announcements away; the callers open one dialog for the whole batch.
    ReceiveProcess(gift, false);
    std::erase(rewardIdListForAllRecv_, gift.mission_id);
    if (!settle(*row, gift.mission_id)) --count;
  }
  return count;
}

void MissionPage::ResponsReceiveAllReward(const Grants& gifts) {
  if (!TakeReceiveAllAnswer(gifts, inReceiveAll)) return;
  const std::optional<int> left =
      ReceiveAllRows(gifts, kRowMissing, [this](MissionProgressRow& row, int missionId) {
        row.Owner().Destroy();
        MissionItemList().erase(missionId);
        return false;
      });
  if (!left) return;
  const int count = *left;
  grid_->RepositionLater();
  StartTask(ScrollViewRefresh());
  inReceiveAll = false;
  recvAllCurrentState = kNothingToReceive;
  TurnOffRecvAllButton();
  // ReceiveAllRows took the paid ids out of rewardIdListForAllRecv_ alone. Copying it back makes
  // the two lists agree again.
  rewardList_ = rewardIdListForAllRecv_;
  if (count >= kFewestRowsToDrag) {
    DialogManager::Instance().AddDialog("MissionAllGetDlg");
    return;
  }
  TurnOffDragScrollAll();
  // With fewer than three rows left, the dialog also gets ResetGrid as its callback, which lays
  // the short list out again.
  DialogManager::Instance().AddDialog("MissionAllGetDlg", "", WhileAlive(&MissionPage::ResetGrid));
  if (count == 0) ShowAllComplete();
}

void MissionPage::ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg) {
  if (gift.reward.empty()) return;
  // Only the first reward of a grant is paid and announced. A grant without one returns above, and
  // its mission is not marked as received.
  const NetworkCommClass::Reward& reward = gift.reward.front();
  for (rows::MissionProgress& mission : itemList_) {
    // The mark keeps the mission from getting a row if the rows are rebuilt from itemList_.
    if (mission.mission_id == gift.mission_id) mission.received = true;
  }
  // Paid before the checks on the announcement, so a reward that is not shown still reaches the
  // player.
  ApplyMissionReward(reward);
  if (!bShowRewardDlg || !IsAnnounced(reward.reward_type)) return;
  std::string announcement = MissionRewardMsg;
  // A unit is announced by its name, in place of the message stored when the reward was asked for.
  if (IsRewardKind(reward.reward_type, TemplateText::UNIT)) {
    const auto unit = UnitInfoManager::Instance().GetUnitInfo(reward.unit_id);
    announcement = FormatText(Define::StringMessage::RECV_UNIT_REWARD, unit ? unit->name : "");
  }
  DialogManager::Instance()
      .AddDialog<MissionGetMessage>("MissionGetDlg")
      ->SetMissionGetMessage(announcement);
}

void MissionPage::FreeRecvAllButton() {
  if (!IsDestroyed() && recvAllCurrentState == kSomethingToReceive) TurnOnRecvAllButton();
}

void MissionPage::ShowAllComplete() {
  completeSprite->SetActive(true);
  // kind_.completed is a pointer to member, so this one line sets the daily, weekly or normal
  // flag. It is set before the lobby checks whether all missions are completed.
  UserInfoManager::Instance().*kind_.completed = true;
  if (lobby) lobby->CheckAllMissionCompleted();
}

void MissionPage::ResetGrid(const std::string&) {
  if (IsDestroyed()) return;
  grid_->Owner().SetActive(false);
  scrollView_->MoveBy(Vec2(0, kResetScroll));
  grid_->Reposition();
  grid_->Owner().SetActive(true);
}

Task MissionPage::ScrollViewRefresh() {
  // Waiting for the end of the frame lets the caller finish its changes to the rows before the
  // scroll is reset.
  co_await EndOfFrame();
  scrollView_->ResetPosition();
}

// Pages that bind fields of their own call this first, or the shared ones would stay unbound.
void MissionPage::Bind(Binder& bind) {
  BIND_FIELD(grid_);
  BIND_FIELD(scrollView_);
  BIND_FIELD(verticalSlider);
  BIND_FIELD(recvAllBtnCollider);
  BIND_FIELD(completeSprite);
}
