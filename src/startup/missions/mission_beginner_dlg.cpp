#include "startup/missions/mission_beginner_dlg.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/reward_dialogs.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "network/shared/game_values.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_button.h"
#include "rules/content/mission_function.h"
#include "startup/lobby/lobby_main_panel.h"
#include "startup/missions/mission_beginner_manager.h"
#include "startup/missions/mission_list_view.h"
#include "startup/missions/mission_rewards.h"
#include "startup/missions/mission_rows.h"

namespace {

using namespace Define::StringMessage;

constexpr char kMissionType[] = "beginner_mission";
constexpr size_t kMostRows = 100;

// Only a holding exactly at its cap counts; the server judges the rest.
bool IsAtCap(const rows::MissionProgress& mission) {
  using namespace TemplateText::GAME_VALUE;
  const UserInfoManager& user = UserInfoManager::Instance();
  const std::string kind = ToUpper(mission.reward_type);
  if (kind == "COIN") return user.TotalCoin() == MAX_COIN;
  if (kind == "SEAL") return user.TotalSeal() == MAX_SEAL;
  if (kind == "HEART") return user.Heart == MAX_HEART;
  return kind == "ITEM" && user.GetItemCount(mission.reward_id) == MAX_ITEM;
}

}  // namespace

void MissionBeginnerDlg::Start() {
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_POPUP);
  ReceivedAllBtn->SetInteractable(false);
  RequestMissionList<APIMissionBeginnerRes>(
      APICommand::MISSION_BEGINNER, MissionFunction::mission_beginner,
      WhileAlive(&MissionBeginnerDlg::ResponsMissionBeginnerAll));
}

void MissionBeginnerDlg::ResponsMissionBeginnerAll(
    const std::vector<rows::MissionProgress>& missions) {
  missions_ = missions;
  missions_.resize(std::min(missions_.size(), kMostRows));
  list_->Show<MissionItem>(missions_,
                           [this](auto& row, const auto& mission) { SetUpRow(row, mission); });
  ReceivedAllBtn->SetInteractable(!ReadyMissions(missions_).empty());
}

void MissionBeginnerDlg::SetUpRow(MissionItem& row, const rows::MissionProgress& mission) {
  row.SetData(mission, WhileAlive(&MissionBeginnerDlg::AcceptMissionItem));
}

void MissionBeginnerDlg::AcceptMissionItem(const rows::MissionProgress& mission) {
  if (IsAtCap(mission)) {
    return ShowMissionNotice(FormatText(ITEM_MAX_OVER, LookOfReward(mission).name));
  }
  RequestMissionRewards(kMissionType, {&mission, 1},
                        Callback(&MissionBeginnerDlg::ResponsMissionBeginnerReceive));
}

void MissionBeginnerDlg::OnReceiveAllMissionBeginner() {
  const std::vector<rows::MissionProgress> ready = ReadyMissions(missions_);
  if (ready.empty()) return;
  if (std::ranges::any_of(ready, IsAtCap)) return ShowMissionNotice(MAX_COUNT);
  if (ready.size() == 1) return AcceptMissionItem(ready.front());
  RequestMissionRewards(kMissionType, ready,
                        Callback(&MissionBeginnerDlg::ResponsReceiveAllMissionBeginner));
}

void MissionBeginnerDlg::ResponsMissionBeginnerReceive(
    const std::vector<rows::MissionGrant>& gifts) {
  if (gifts.empty()) return;
  ReceiveProcess(gifts.front(), true);
  FinishReceiving();
}

void MissionBeginnerDlg::ResponsReceiveAllMissionBeginner(
    const std::vector<rows::MissionGrant>& gifts) {
  if (gifts.empty()) return;
  for (const rows::MissionGrant& gift : gifts) ReceiveProcess(gift, false);
  FinishReceiving();
  if (list_) list_->LayOut();
  DialogManager::Instance().AddDialog("DefaultOk", COMPLETE_RECV_ALL_REWARD_MISSION,
                                      [](const std::string&) { SettleMissionUnits(); });
}

void MissionBeginnerDlg::ReceiveProcess(const rows::MissionGrant& gift, bool bShowRewardDlg) {
  const auto mission =
      std::ranges::find(missions_, gift.mission_id, &rows::MissionProgress::mission_id);
  if (mission == missions_.end()) return CLog::Error("Not Found Mission Reward");
  mission->received = true;
  if (list_) SetUpRow(*list_->Rows().at(mission - missions_.begin())->Get<MissionItem>(), *mission);
  // The notice works out some gains from the profile, so it comes first.
  if (bShowRewardDlg) {
    DialogManager::Instance()
        .AddDialog<RecvMissionBeginnerRewardDlg>("RecvMissionBeginnerRewardDlg")
        ->SetRewardMissionData(gift.reward.at(0), mission->reward_count);
  }
  ApplyReward(gift.reward.at(0));
}

void MissionBeginnerDlg::FinishReceiving() {
  const bool waiting = !ReadyMissions(missions_).empty();
  if (ReceivedAllBtn) ReceivedAllBtn->SetInteractable(waiting);
  const Ref<LobbyMainPanel> lobby = Scene::FindFirst<LobbyMainPanel>();
  if (lobby && !waiting) lobby->TurnOffNewIconBeginner();
  if (std::ranges::all_of(missions_, &rows::MissionProgress::received)) {
    MissionBeginnerManager::Instance().Save();
  }
}

void MissionBeginnerDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(list_);
  BIND_FIELD(ReceivedAllBtn);
  BIND_METHOD(OnReceiveAllMissionBeginner);
}

REGISTER_COMPONENT(MissionBeginnerDlg);
