// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_beginner_dlg.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/reward_dialogs.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "network/shared/game_values.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "rules/content/mission_function.h"
#include "startup/lobby/lobby_main_panel.h"
#include "startup/missions/mission_beginner_manager.h"
#include "startup/missions/mission_rewards.h"
#include "startup/missions/mission_rows.h"

namespace {

using namespace Define::StringMessage;
using namespace TemplateText::GAME_VALUE;

// Shows the beginner missions as rows and lets the player receive their rewards one by one or all
// together. Opening the dialog requests the list; the reply makes a row for each mission and sorts
// the ids into the lists that drive everything afterwards. A single claim passes the cap checks in
// AcceptMissionItem, while receive-all uses the caps noted when the list arrived. Both replies
// apply the grants to the profile, mark the rows, update the lists and the buttons, and end in
// SaveWhenAllTaken, which records the completion once enough missions are taken.
constexpr char kMissionType[] = "beginner_mission";
constexpr int kMostRows = 100;
constexpr float kRowScale = 0.85f;  // the rows of every mission list are drawn at this size
constexpr char kRowMissing[] = "Not Found Mission Reward";

std::string ItemName(int itemId) {
  // An item missing from the catalogue gives an empty name, where at() alone would throw.
  const auto& items = SkillItemMaster::SkillInfoList();
  return items.contains(itemId) ? items.at(itemId).name_ : "";
}

bool Holds(const std::vector<int>& ids, int id) {
  return std::ranges::count(ids, id) > 0;
}

}  // namespace

void MissionBeginnerDlg::Start() {
  RequestMissionBeginnerList();
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_POPUP);
}

void MissionBeginnerDlg::RequestMissionBeginnerList() {
  rewardList_.clear();
  rewardListForAllRecv_.clear();
  TurnOffRecvAllButton();
  RequestMissionList<APIMissionBeginnerRes>(
      APICommand::MISSION_BEGINNER, MissionFunction::mission_beginner,
      WhileAlive(&MissionBeginnerDlg::ResponsMissionBeginnerAll));
}

void MissionBeginnerDlg::ResponsMissionBeginnerAll(const APIMissionBeginnerRes& res) {
  // An empty reply leaves the receive-all button off, as the request set it, and makes no rows.
  if (res.field.empty()) return CLog::Warning("ResponsMissionBeginnerAll res.field Null");
  totalMission_ = static_cast<int>(res.field.size());
  for (int i = 0; i < totalMission_; ++i) AddMission(res.field[i], i);
  if (!grid_->Items().empty()) grid_->Reposition();
  if (rewardListForAllRecv_.empty()) {
    TurnOffRecvAllButton();
  } else {
    TurnOnRecvAllButton();
  }
}

void MissionBeginnerDlg::AddMission(const rows::MissionProgress& mission, int position) {
  const Ref<SceneObject> row = Instantiate(rewardPrefab_, grid_->Owner());
  row->SetLocalScale(Vec3(kRowScale));
  row->Get<MissionItem>()->SetData(mission, WhileAlive(&MissionBeginnerDlg::AcceptMissionItem));
  rewardList_.push_back(mission.mission_id);
  rewardCountList.push_back(
      {mission.mission_id, mission.reward_type, mission.reward_id, mission.reward_count});
  // A mission is either taken, receivable or still in progress. Those already received count as
  // taken from the start, which SaveWhenAllTaken relies on.
  if (mission.received) {
    rewardTaken_.push_back(mission.mission_id);
  } else if (mission.progress_count >= mission.mission_count) {
    rewardListForAllRecv_.push_back(mission.mission_id);
  }
  NoteCap(mission);
  // Rows from the 101st on are hidden, but their missions stay in the lists and so still count for
  // receive-all and for completion.
  if (position >= kMostRows) row->SetActive(false);
}

// Only a holding exactly at its cap counts; the server judges the rest.
void MissionBeginnerDlg::NoteCap(const rows::MissionProgress& mission) {
  const UserInfoManager& user = UserInfoManager::Instance();
  const MissionCheckMaxValue entry{mission.mission_id, mission.reward_type, mission.reward_id};
  const bool full =
      (IsRewardKind(mission.reward_type, TemplateText::COIN) && user.TotalCoin() == MAX_COIN) ||
      (IsRewardKind(mission.reward_type, TemplateText::SEAL) && user.TotalSeal() == MAX_SEAL) ||
      (IsRewardKind(mission.reward_type, TemplateText::HEART) && user.Heart == MAX_HEART);
  if (full) overMaxValueReward.push_back(entry);
  if (!IsRewardKind(mission.reward_type, TemplateText::ITEM)) return;
  const int held = user.GetItemCount(mission.reward_id);
  if (held == MAX_ITEM) overMaxValueReward.push_back(entry);
  // Subtracting the reward from the cap avoids a sum that could overflow. If the cap were 100 and
  // the reward 5, holding 95 enters neither list, 96 only this one and 100 both. The equality test
  // covers a reward of 0 at the cap.
  if (held == MAX_ITEM || held > MAX_ITEM - mission.reward_count) {
    overMaxValueRewardItem.push_back(entry);
  }
}

void MissionBeginnerDlg::AcceptMissionItem(int missionId, const std::string& rewardType) {
  // Coins, seals and hearts are compared with the profile as it is at the tap. Items go by the
  // entries NoteCap made when the list arrived.
  const UserInfoManager& user = UserInfoManager::Instance();
  if (IsRewardKind(rewardType, TemplateText::COIN) && user.TotalCoin() == MAX_COIN)
    return ShowMissionNotice(COIN_MAX_OVER);
  if (IsRewardKind(rewardType, TemplateText::SEAL) && user.TotalSeal() == MAX_SEAL)
    return ShowMissionNotice(SEAL_MAX_OVER);
  if (IsRewardKind(rewardType, TemplateText::HEART) && user.Heart == MAX_HEART)
    return ShowMissionNotice(HEART_MAX_OVER);
  if (IsRewardKind(rewardType, TemplateText::ITEM) && !overMaxValueReward.empty() &&
      !overMaxValueRewardItem.empty()) {
    const auto full =
        std::ranges::find(overMaxValueReward, missionId, &MissionCheckMaxValue::mission_id);
    // Only an item at its cap is refused. One that would merely pass the cap is not in this list,
    // so its request goes out.
    if (full != overMaxValueReward.end()) {
      return ShowMissionNotice(FormatText(ITEM_MAX_OVER, ItemName(full->reward_id)));
    }
  }
  lastAcceptrewardId_ = missionId;
  // This is the mission type that goes with the request, not the kind of reward that was passed
  // in.
  lastAcceptrewardType_ = kMissionType;
  RequestAcceptMissionBeginner();
}

void MissionBeginnerDlg::RequestAcceptMissionBeginner() {
  // A single claim sends its id with an empty list; receive-all sends 0 with the list of ids.
  RequestMissionRewards(lastAcceptrewardType_, lastAcceptrewardId_, {},
                        Callback(&MissionBeginnerDlg::ResponsMissionBeginnerReceive));
}

void MissionBeginnerDlg::ResponsMissionBeginnerReceive(
    const std::vector<rows::MissionGrant>& gifts) {
  if (gifts.empty()) return;
  // The reply can arrive after the dialog is destroyed. The grants must still reach the profile,
  // but the rows, lists and buttons may no longer be touched.
  if (IsDestroyed()) return ApplyMissionGrants(gifts);
  const int missionId = gifts.front().mission_id;
  const Ref<MissionItem> row = FindRow(missionId);
  if (!row) return CLog::Error(kRowMissing);
  row->ShowReceived();
  ReceiveProcess(gifts.front(), true);
  if (Holds(rewardList_, missionId)) {
    std::erase(rewardList_, missionId);
    std::erase(rewardListForAllRecv_, missionId);
  }
  grid_->RepositionLater();
  // The lobby's mark stays while another finished mission can still be received.
  if (rewardListForAllRecv_.empty()) {
    TurnOffLobbyMark();
    TurnOffRecvAllButton();
  }
  rewardTaken_.push_back(missionId);
  SaveWhenAllTaken();
}

// A capped reward stops receive-all only where its mission could be received.
void MissionBeginnerDlg::OnReceiveAllMissionBeginner() {
  // Entries are never taken out of overMaxValueReward, so missions unfinished or received since
  // are skipped here. One receivable mission at its cap stops the whole request, even when the
  // others have room; an item that would only pass its cap does not.
  for (const MissionCheckMaxValue& capped : overMaxValueReward) {
    if (!Holds(rewardListForAllRecv_, capped.mission_id)) continue;
    CLog::Log("A beginner reward is at its cap");
    if (IsRewardKind(capped.reward_type, TemplateText::COIN) ||
        IsRewardKind(capped.reward_type, TemplateText::SEAL) ||
        IsRewardKind(capped.reward_type, TemplateText::HEART) ||
        IsRewardKind(capped.reward_type, TemplateText::ITEM)) {
      ShowMissionNotice(MAX_COUNT);
    }
    return;
  }
  // A single remaining mission takes the path of a normal claim, so the player sees the notice for
  // that reward instead of the general message.
  if (rewardListForAllRecv_.size() == 1) {
    return AcceptMissionItem(rewardListForAllRecv_.front(), kMissionType);
  }
  if (rewardListForAllRecv_.size() > 1) RequestReceiveAllMissionBeginner();
}

void MissionBeginnerDlg::RequestReceiveAllMissionBeginner() {
  RequestMissionRewards(kMissionType, 0, rewardListForAllRecv_,
                        Callback(&MissionBeginnerDlg::ResponsReceiveAllMissionBeginner));
}

void MissionBeginnerDlg::ResponsReceiveAllMissionBeginner(
    const std::vector<rows::MissionGrant>& gifts) {
  if (gifts.empty()) return;
  if (IsDestroyed()) return ApplyMissionGrants(gifts);
  for (const rows::MissionGrant& gift : gifts) {
    // No notice for each reward here, as one message for them all follows below.
    ReceiveProcess(gift, false);
    std::erase(rewardListForAllRecv_, gift.mission_id);
    std::erase(rewardList_, gift.mission_id);
    rewardTaken_.push_back(gift.mission_id);
  }
  for (const Ref<SceneObject>& object : grid_->Owner().Children()) {
    const Ref<MissionItem> row = object->Get<MissionItem>();
    // The granted ids have to be out of rewardList_ by now, since a row counts as received when
    // its id is no longer there.
    if (!Holds(rewardList_, row->MissionId())) row->ShowReceived();
  }
  TurnOffLobbyMark();
  TurnOffRecvAllButton();
  StartTask(ScrollViewRefresh());
  DialogManager::Instance().AddDialog("DefaultOk", COMPLETE_RECV_ALL_REWARD_MISSION,
                                      &MissionBeginnerDlg::RewardClearBonusCallback);
  SaveWhenAllTaken();
}

// The notice works out some gains from the profile, so it comes before the profile changes.
void MissionBeginnerDlg::ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg) {
  if (gift.reward.empty()) return;
  // The amount in the notice comes from the mission list, not from the grant, and stays 0 if the
  // mission was not listed. Only the first reward of a grant is shown and applied.
  int count = 0;
  for (const MissionCheckMaxValue& reward : rewardCountList) {
    if (reward.mission_id == gift.mission_id) count = reward.reward_count;
  }
  if (bShowRewardDlg) {
    DialogManager::Instance()
        .AddDialog<RecvMissionBeginnerRewardDlg>("RecvMissionBeginnerRewardDlg")
        ->SetRewardMissionData(gift.reward.front(), count);
  }
  ApplyMissionReward(gift.reward.front());
}

// Being static, it needs no dialog object, so it can run however long the message stays open.
void MissionBeginnerDlg::RewardClearBonusCallback(const std::string&) {
  SettleMissionUnits();
}

void MissionBeginnerDlg::TurnOffLobbyMark() {
  // The lobby panel may not be in the scene, and then there is no mark to turn off.
  if (const Ref<LobbyMainPanel> lobby = Scene::FindFirst<LobbyMainPanel>()) {
    lobby->TurnOffNewIconBeginner();
  }
}

void MissionBeginnerDlg::SaveWhenAllTaken() {
  // With 10 missions, 7 of them received before the dialog opened, the third claim brings the
  // count to 10 and saves.
  if (static_cast<int>(rewardTaken_.size()) >= totalMission_) {
    MissionBeginnerManager::Instance().Save();
  }
}

Ref<MissionItem> MissionBeginnerDlg::FindRow(int missionId) const {
  for (const Ref<SceneObject>& object : grid_->Owner().Children()) {
    const Ref<MissionItem> row = object->Get<MissionItem>();
    // Children without a MissionItem are passed over. The result is empty when no row has the id,
    // so callers must check it.
    if (row && row->MissionId() == missionId) return row;
  }
  return {};
}

void MissionBeginnerDlg::TurnOnRecvAllButton() {
  // The two objects stand for one button and are switched together, so that just one of them is
  // active.
  ReceivedAllBtn->SetActive(true);
  InactiveReceivedAllBtn->SetActive(false);
}

void MissionBeginnerDlg::TurnOffRecvAllButton() {
  ReceivedAllBtn->SetActive(false);
  InactiveReceivedAllBtn->SetActive(true);
}

Task MissionBeginnerDlg::ScrollViewRefresh() {
  // Waits for the end of the frame, so the scroll position is reset after the changes made to the
  // rows in it.
  co_await EndOfFrame();
  ScrollViewPanel_->Get<UIScrollView>()->ResetPosition();
}

void MissionBeginnerDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(rewardPrefab_);
  BIND_FIELD(grid_);
  BIND_FIELD(ReceivedAllBtn);
  BIND_FIELD(InactiveReceivedAllBtn);
  BIND_FIELD(ScrollViewPanel_);
  BIND_METHOD(OnReceiveAllMissionBeginner);
}

REGISTER_COMPONENT(MissionBeginnerDlg);
