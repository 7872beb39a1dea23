// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/hud/battle_speed_up_button.h"

#include "battle/flow/battle_data_controller.h"
#include "framework/core/time_scale_controller.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/ui/ui_button.h"

namespace {

// Cycles the battle's speed on each tap and shows it on the button. OnSpeedUpClick also sets the
// time scale, whereas ResetSpeed changes only the number and the sprite.
constexpr int kTopSpeed = 3;
// At step 53 the button is still hidden; from 54 on it is shown.
constexpr int kLastTutorialStepWithoutIt = 53;

}  // namespace

void BattleSpeedUpButton::Start() {
  Owner().SetActive(BattleDataController::Instance().GetBattleType() != Define::BattleType::RAID &&
                    UserInfoManager::Instance().TutorialStep > kLastTutorialStepWithoutIt);
}

void BattleSpeedUpButton::OnSpeedUpClick() {
  CLog::Log("OnSpeedUpClick");
  // The remainder wraps the top speed: 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1.
  ShowSpeed(speedScale % kTopSpeed + 1);
  TimeScaleController::AddTimeScale(TimeScaleController::kBattleSpeed,
                                    static_cast<float>(speedScale));
}

void BattleSpeedUpButton::ShowSpeed(int factor) {
  speedScale = factor;
  Get<UIButton>()->SetNormalSprite(std::to_string(factor) + "xspeed");
}

void BattleSpeedUpButton::Bind(Binder& bind) {
  BIND_METHOD(OnSpeedUpClick);
}

REGISTER_COMPONENT(BattleSpeedUpButton);
