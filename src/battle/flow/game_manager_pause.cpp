// SPDX-License-Identifier: GPL-3.0-or-later
// The pause, and the raid's clock, which runs on the device's time and so knows no pause.

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/battle_pause_dlg.h"
#include "battle/flow/game_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/raid_records.h"
#include "platform/text/format.h"
#include "platform/time/device_clock.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "rules/content/stage_function.h"

namespace {

constexpr int kToleratedDriftSeconds = 30;

bool IsRaid() {
  return BattleDataController::Instance().GetBattleType() == Define::BattleType::RAID;
}

}  // namespace

// The seconds left and the time stamp form a pair: the first holds at the moment of the second, so
// they must be set together. The boss may start below full health, and the bar shows the share:
// 500 of 2000 gives 0.25.
void GameManager::StartRaid() {
  const BattleDataController& battle = BattleDataController::Instance();
  limitTimeRemain_ = battle.GetRaidLimitTime();
  raidTimeStamp = DeviceClock::UtcNow();
  limitTimeLabel_->Owner().SetActive(true);
  ShowRaidTime();

  const int hp = battle.GetRaidBossCurrentHp();
  const int maxHp = battle.GetRaidBossMaxHp();
  SceneObject& bar = raidBossHpBar->Owner();
  bar.SetActive(true);
  raidBossHpBar->SetValue(static_cast<float>(hp) / static_cast<float>(maxHp));
  bar.FindChild("current")->Get<UILabel>()->SetText(FormatText("{0:N0}", hp));
  bar.FindChild("max")->Get<UILabel>()->SetText(FormatText("/{0:N0}", maxHp));
}

// Derived from the clock instead of counted down per frame, so time spent paused or in the
// background is included. With 300 seconds at the stamp and 100.7 gone, the cast drops the
// fraction and 200 remain.
int GameManager::RaidSecondsLeft() const {
  return limitTimeRemain_ -
         static_cast<int>((DeviceClock::UtcNow() - raidTimeStamp).TotalSeconds());
}

void GameManager::ShowRaidTime() {
  limitTimeLabel_->SetText(BattlePauseDlg::ClockText(RaidSecondsLeft()));
}

// The plain panel opens at once in every battle. In a raid the server's answer later turns it into
// the one with the countdown, which runs on real time and so continues at time scale 0.
void GameManager::Pause() {
  if (!bGameStart) return;
  pauseDlg_->ShowPanel(WhileAlive(&GameManager::PauseDlgCallback));
  if (IsRaid()) RequestCheckRaidTime();
  TimeScaleController::AddTimeScale(TimeScaleController::kBattlePause, 0);
}

void GameManager::PauseDlgCallback(const std::string& buttonId) {
  if (buttonId == BattlePauseDlg::kResume) {
    TimeScaleController::RestoreTimeScale(TimeScaleController::kBattlePause);
    if (IsRaid()) ShowRaidTime();
  } else if (buttonId == BattlePauseDlg::kExit) {
    // The pause key needs no release here, because Exit releases all of the battle's time scales.
    Exit(true);
  } else if (buttonId == BattlePauseDlg::kTimeOver) {
    ShowRaidTimeOver();
  }
}

// Going to the background opens the pause panel. Coming back matters only to a raid, which is held
// still until the server has said how much time is left.
void GameManager::OnAppPause(bool paused) {
  if (!bGameStart || !UserInfoManager::Instance().IsTutorialOver()) return;
  if (paused) return Pause();
  if (!IsRaid()) return;
  TimeScaleController::AddTimeScale(TimeScaleController::kWaitForRequest, 0);
  RequestCheckRaidTime();
}

void GameManager::RequestCheckRaidTime() {
  APICheckRaidTimeReq request;
  request.battle_token = BattleDataController::Instance().GetBattleSettingData()->GetBattleToken();
  NetworkProcesser::Request<APICheckRaidTimeRes>(APICommand::RAID_CHECK_TIME, request,
                                                 StageFunction::check_raid_time)
      .Then(WhileAlive([this](const backend::Result<APICheckRaidTimeRes>& answer) {
        // A failed request and an answer without rows are treated alike, as a failed check.
        const bool answered = answer && !answer->field.empty();
        ResonseCheckRaidTime(answered ? std::optional(answer->field[0].join_remain_time)
                                      : std::nullopt);
      }));
}

void GameManager::ResonseCheckRaidTime(std::optional<int> serverSecondsLeft) {
  // Released before the early returns, since a failed check would otherwise leave the battle
  // frozen on this key.
  TimeScaleController::RestoreTimeScale(TimeScaleController::kWaitForRequest);
  if (bExitingGame) return;
  if (!serverSecondsLeft) return ShowRaidTimeOver();

  const int local = RaidSecondsLeft();
  // A gap of up to 30 seconds keeps the local clock; a larger one takes the server's. With 200
  // left locally, a server value of 170 changes nothing, while 169 becomes the new remaining time,
  // stamped now.
  if (std::abs(local - *serverSecondsLeft) > kToleratedDriftSeconds) {
    limitTimeRemain_ = *serverSecondsLeft;
    raidTimeStamp = DeviceClock::UtcNow();
  }
  pauseDlg_->ShowRaidPanel(WhileAlive(&GameManager::PauseDlgCallback), local);
}

void GameManager::ShowRaidTimeOver() {
  TimeScaleController::RestoreTimeScale(TimeScaleController::kBattleSpeed);
  // Both the panel's countdown and a failed check can lead here, and the player should have one
  // dialog to answer.
  if (std::exchange(bShowRaidTimOverDialog, true)) return;
  DialogManager::Instance().AddDialog("DefaultOk", "タイムオーバーだゾ！",
                                      WhileAlive(&GameManager::OnReturnLobby));
}

// Leaves without sending a result, whichever button closed the dialog.
void GameManager::OnReturnLobby(const std::string& name) {
  Exit(false);
}
