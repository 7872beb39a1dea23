// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/video_manager.h"
#include "network/models/keys.h"
#include "network/shared/game_values.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/engine/random.h"
#include "startup/lobby/lobby_event_stage_button.h"
#include "startup/lobby/lobby_main_panel.h"

namespace {

// Chooses what the lobby shows after a battle. A random draw may offer a video that pays free
// seals; without an offer, or once it is declined or settled, control passes to
// CheckRaidAppearance, which opens the event list or announces a raid boss. The payment is written
// to the backend first and reaches the local balance only when that write succeeds.
constexpr int kOfferDraws = 1001;
constexpr int kWinningDraws = 200;
constexpr int kLoggedStones = 3;
constexpr char kLogType[] = "reward_collect";

// Takes the new total, not the amount to add.
void TakeFreeSeals(int freeSeal) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.FreeSeal = freeSeal;
  user.SendCurrencyCheck();
  user.UpdateStatisticSeal();
  user.UpdateStatisticCoin();
}

void ShowPopupRaid(const std::string&) {
  DialogManager::Instance().AddDialog("RaidPopupPanel", "");
}

}  // namespace

void LobbyMainPanel::AfterBattle() {
  const int draw = Random::Range(0, kOfferDraws);
  CLog::Log(std::to_string(draw));
  // Draws 1 and 200 both win the offer, while 0 and 201 go straight to the raid check.
  if (draw >= 1 && draw <= kWinningDraws) return OfferRewardVideo();
  CheckRaidAppearance({});
}

void LobbyMainPanel::OfferRewardVideo() {
  DialogManager::Instance().AddDialog("DiamondRewardCollectPopup", {},
                                      WhileAlive(&LobbyMainPanel::DiamondCollectCallback),
                                      Dialog::BLACK_MASK);
}

void LobbyMainPanel::DiamondCollectCallback(const std::string& buttonId) {
  if (buttonId != "Playvideo") return CheckRaidAppearance(buttonId);
  // Callback, unlike WhileAlive, still runs after the lobby is gone, so a watched video is paid
  // for even then.
  VideoManager::Instance().PlayVideo(Callback(&LobbyMainPanel::DiamondRewardCallback));
}

void LobbyMainPanel::DiamondRewardCallback() {
  const UserInfoManager& user = UserInfoManager::Instance();
  // The reward is cut to the room below the cap. If the cap were 100 and the total 98, a reward of
  // 5 would add 2; at or above the cap it adds nothing.
  const int room = std::max(0, TemplateText::GAME_VALUE::MAX_SEAL - user.TotalSeal());
  const int newFree = user.FreeSeal + std::min(ScCommValuse::Get().diamondRewardCollectPopup, room);

  const auto write = backend::WriteUserData({{UserKey::kAndroidSealFree, std::to_string(newFree)}});
  // The logs record the watched video; they do not wait for the write.
  UserInfoManager::Instance().LogFreeGrant("add_seal_log", kLoggedStones, kLogType);
  UserInfoManager::Instance().LogMovie(kLogType);
  write.Then(Callback([this, newFree](const auto& written) {
    if (written) {
      TakeFreeSeals(newFree);
    } else {
      CLog::Error(written.Failure().message);
    }
    // The balance is settled by now, whether or not the lobby still exists. What follows opens
    // dialogs for the lobby, so it stops here if the player has left.
    if (IsDestroyed()) return;
    if (!written) return CheckRaidAppearance({});
    DialogManager::Instance().AddDialog("DiamondRewardClearDlg", {},
                                        WhileAlive(&LobbyMainPanel::CheckRaidAppearance),
                                        Dialog::BLACK_MASK);
  }));
}

void LobbyMainPanel::CheckRaidAppearance(const std::string&) {
  DialogManager::Instance().CloseAll(false);
  if (BattleDataController::Instance().GetBattleType() == Define::BattleType::EVENT) {
    return lobbyEventStageButton->OpenDlg();
  }
  // Reading the flag also clears it, so one appearance is announced once. An event battle returns
  // earlier and leaves the flag set for a later check.
  if (!std::exchange(GlobalSceneDataManager::Instance().raidBossAppearance, false)) return;
  DialogManager::Instance().AddDialog("RaidBossAppearanceDlg", {}, ShowPopupRaid, Dialog::NO_MASK);
}
