// SPDX-License-Identifier: GPL-3.0-or-later
// The three warnings of a stage battle that drags on, and the penalties of the last.

#include "battle/flow/game_manager.h"
#include "battle/flow/hurry_up_controller.h"
#include "battle/units/unit_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/template.h"
#include "platform/render/sprite_renderer.h"

namespace {

// All the phases share this name, so StopTimerHurryUp cancels them together and leaves other timed
// calls alone.
constexpr char kTimer[] = "HurryUp";
constexpr float kSecondsPerPhase = 60;
constexpr float kHpPenaltyRate = 0.5f;
constexpr float kAttackRaiseRate = 1;
constexpr Vec2 kFlightMargin{2.5f, 1};  // beyond and above the towers

}  // namespace

// Schedules every phase at once, each delay counted from now: phase 1 after 60 seconds, phase 2
// after 120.
void GameManager::StartTimerHurryUp() {
  for (int phase = 1; phase <= HurryUpController::kLastPhase; ++phase) {
    CallAfter(kSecondsPerPhase * static_cast<float>(phase), kTimer,
              [this, phase] { HurryUp(phase); });
  }
}

void GameManager::StopTimerHurryUp() {
  CancelTimedCalls(kTimer);
}

void GameManager::DeleteHurryUp() {
  if (hurryUpGameObject) hurryUpGameObject->Destroy();
  HurryUpController::RemoveRedAlert();
}

// The warning flies from behind the player's tower to beyond the enemy's, at a height taken from
// the player's tower for both ends. With that tower at (2.5, -2.5) and a sprite 3 high, the
// altitude is 3 + 1 = 4 and the flight starts at (0, 1.5).
void GameManager::HurryUp(int phase) {
  DeleteHurryUp();
  Unit& home = *playerUnitManager_->GetTowerUnit();
  const float altitude = home.GetSpriteRenderer()->WorldBounds().height + kFlightMargin.y;
  const Vec3 from = home.GetPosition() + Vec3(-kFlightMargin.x, altitude, 0);
  const Vec3 to =
      enemyUnitManager_->GetTowerUnit()->GetPosition() + Vec3(kFlightMargin.x, altitude, 0);
  hurryUpGameObject = Instantiate(hurryUpPrefab);
  hurryUpGameObject->Get<HurryUpController>()->InitHurryUp(from, to, phase);
  if (phase != HurryUpController::kLastPhase) return;

  SoundManager::Instance().PlayAssetbundleBGM(SoundManager::BATTLE_2X);
  // Both sides get the same penalty and the same raise, so the last phase shortens the battle
  // without favouring one of them.
  for (const Ref<UnitManager>& team : {enemyUnitManager_, playerUnitManager_}) {
    team->SetPenaltyHpReduce(kHpPenaltyRate);
    team->IncreaseAttackPower(kAttackRaiseRate);
  }
}
