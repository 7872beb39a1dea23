#include "startup/missions/mission_page.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_button.h"
#include "startup/missions/mission_get_message.h"
#include "startup/missions/mission_list_view.h"
#include "startup/missions/mission_rewards.h"
#include "startup/missions/mission_rows.h"

namespace {

using namespace TemplateText;

enum class Cap { kNone, kCoin, kSeal, kItem };

// The server alone judges the other kinds.
Cap CapReached(const rows::MissionProgress& mission) {
  const UserInfoManager& user = UserInfoManager::Instance();
  const std::string kind = ToUpper(mission.reward_type);
  if (kind == "COIN" && user.TotalCoin() >= GAME_VALUE::MAX_COIN) return Cap::kCoin;
  if (kind == "SEAL" && user.TotalSeal() >= GAME_VALUE::MAX_SEAL) return Cap::kSeal;
  if (kind == "ITEM" && user.GetItemCount(mission.reward_id) >= GAME_VALUE::MAX_ITEM) {
    return Cap::kItem;
  }
  return Cap::kNone;
}

std::string CapMessage(const rows::MissionProgress& mission) {
  const Cap cap = CapReached(mission);
  if (cap == Cap::kCoin) return MISSION_REWARD_MAX_COIN;
  if (cap == Cap::kSeal) return MISSION_REWARD_MAX_SEAL;
  if (cap == Cap::kItem) return LookOfReward(mission).name + MISSION_REWARD_MAX_ITEM;
  return "";
}

}  // namespace

void MissionPage::OnEnable() {
  lobby = Scene::FindFirst<LobbyMainPanel>();
  list_->LayOut();
  if (std::exchange(bSetFirstTime_, false)) RequestList();
}

void MissionPage::SetScrollViewDepth(int depth) {
  list_->SetScrollViewDepth(depth);
}

MissionPage::Missions MissionPage::OpenMissions() const {
  Missions open = itemList_;
  std::erase_if(open, [](const auto& mission) { return mission.received; });
  return open;
}

void MissionPage::RespawnMissionItems() {
  const Missions open = OpenMissions();
  shown_ = list_->Show<MissionProgressRow>(open, [this](auto& row, const auto& mission) {
    row.SetData(mission, WhileAlive(&MissionPage::RequestAcceptMission));
  });
  completeSprite->SetActive(open.empty());
  UpdateRecvAllButton();
  if (!lobby) return;
  if (ReadyMissions(open).empty()) {
    lobby->TurnOffNewIcon(kind_.mark);
  } else {
    lobby->TurnOnNewIcon(kind_.mark);
  }
}

void MissionPage::UpdateRecvAllButton() {
  if (!Owner().IsActive()) return;
  recvAllButton_->SetInteractable(!inReceiveAll && !ReadyMissions(shown_).empty());
}

void MissionPage::UpdateTimeRemainingLabel() {
  for (const auto& row : Owner().GetAllInChildren<PeriodMissionRow>()) {
    row->UpdateTimeRemainingLabel();
  }
}

void MissionPage::RequestAcceptMission(const rows::MissionProgress& mission) {
  if (const std::string refusal = CapMessage(mission); !refusal.empty()) {
    ShowMissionNotice(refusal);
    return UpdateRecvAllButton();
  }
  RequestMissionRewards(kind_.missionType, {&mission, 1},
                        Callback(&MissionPage::ResponsMissionRewardReceive));
}

void MissionPage::OnReceiveAllReward() {
  const Missions ready = ReadyMissions(shown_);
  if (ready.empty()) return CLog::Log("No reward to get");
  if (ready.size() == 1) return RequestAcceptMission(ready.front());
  if (const std::string_view refusal = CheckListForAllRecv(ready); !refusal.empty()) {
    ShowMissionNotice(refusal);
    return UpdateRecvAllButton();
  }
  inReceiveAll = true;
  RequestMissionRewards(kind_.missionType, ready, Callback(&MissionPage::ResponsReceiveAllReward));
}

// A full item alone stops nothing: the server passes over it and pays the rest.
std::string_view MissionPage::CheckListForAllRecv(const Missions& ready) {
  for (const rows::MissionProgress& mission : ready) {
    const Cap cap = CapReached(mission);
    player_max_coin |= cap == Cap::kCoin;
    player_max_seal |= cap == Cap::kSeal;
    player_max_item |= cap == Cap::kItem;
  }
  if (player_max_coin + player_max_seal + player_max_item > 1) {
    return Define::StringMessage::MAX_COUNT;
  }
  if (player_max_coin) return MISSION_REWARD_MAX_COIN;
  if (player_max_seal) return MISSION_REWARD_MAX_SEAL;
  return {};
}

void MissionPage::ResponsMissionRewardReceive(const std::vector<rows::MissionGrant>& gifts) {
  if (!gifts.empty()) ReceiveProcess(gifts.front(), true);
  FinishReceiving(!gifts.empty());
}

void MissionPage::ResponsReceiveAllReward(const std::vector<rows::MissionGrant>& gifts) {
  inReceiveAll = false;
  for (const rows::MissionGrant& gift : gifts) ReceiveProcess(gift, false);
  if (!gifts.empty()) DialogManager::Instance().AddDialog("MissionAllGetDlg");
  FinishReceiving(!gifts.empty());
}

void MissionPage::ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg) {
  const auto mission =
      std::ranges::find(itemList_, gift.mission_id, &rows::MissionProgress::mission_id);
  if (mission == itemList_.end()) return CLog::Error("Not Found Mission Reward");
  mission->received = true;
  ApplyReward(gift.reward.at(0));
  const std::string announcement = LookOfReward(*mission).announcement;
  if (!bShowRewardDlg || announcement.empty()) return;
  DialogManager::Instance()
      .AddDialog<MissionGetMessage>("MissionGetDlg")
      ->SetMissionGetMessage(announcement);
}

void MissionPage::FinishReceiving(bool paid) {
  if (IsDestroyed()) return;
  if (!paid) return UpdateRecvAllButton();
  RespawnMissionItems();
  if (!shown_.empty()) return;
  UserInfoManager::Instance().*kind_.completed = true;
  if (lobby) lobby->CheckAllMissionCompleted();
}

void MissionPage::Bind(Binder& bind) {
  BIND_FIELD(list_);
  BIND_FIELD(recvAllButton_);
  BIND_FIELD(completeSprite);
}
