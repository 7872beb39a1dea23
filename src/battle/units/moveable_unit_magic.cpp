// SPDX-License-Identifier: GPL-3.0-or-later
// What freeze, slow and invincibility do to a MoveableUnit, and the tints that tell of them.

#include "battle/skills/invencible_shield_controller.h"
#include "battle/units/moveable_unit.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Starts and ends the timed magic states. Each setter applies its change at once and books a named
// call that undoes it, and invincibility ends a running freeze or slow early through the same undo
// methods. Freeze, damage flash and invincibility share one sprite colour, so a reset has to ask
// which tint still applies.
constexpr Color kDamageColor{1, 0, 0, 1};
constexpr Color kFreezeColor = Color::Rgb(0xc8e6ff).WithAlpha(0.9f);
// Serves both as the longest slow that blinks and as the length of the blinking.
constexpr float kSlowWarningSeconds = 2;
constexpr float kSlowBlinkGap = 0.3f;

// Booking and cancelling must use the same name, or SetInvincibleState would leave the call
// pending.
constexpr std::string_view kFreezeEnd = "InvokeResetFreeze";
constexpr std::string_view kSlowEnd = "InvokeResetSlow";
constexpr char kFrostPrefab[] = "Frost_crust";
// ShowFrost and HideFrost find the crust by this name, so it has to change along with
// kFrostPrefab.
constexpr std::string_view kFrostName = "Frost_crust(Clone)";

}  // namespace

void MoveableUnit::OnChangeMagicStage(UNIT_MAGIC_STATE state, float time) {
  if (state == UNIT_MAGIC_STATE::FREEZE) SetFreezeState(time);
  if (state == UNIT_MAGIC_STATE::SLOW) SetSlowState(time);
  if (state == UNIT_MAGIC_STATE::INVINCIBLE) SetInvincibleState(time);
}

void MoveableUnit::SetFreezeState(float time) {
  unitController_->Freeze();
  SetSpriteColor(kFreezeColor);
  ShowFrost();
  // Without a target, an attack event that still arrives can strike nothing.
  currentTargetUnit_ = nullptr;
  CallAfter(time, kFreezeEnd, [this] { InvokeResetFreeze(); });
}

void MoveableUnit::InvokeResetFreeze() {
  SetSpriteColor(originalColor);
  HideFrost();
  unitController_->FreezeReset();
  // The flag must be cleared before MOVE is set, because SelectUnlessFrozen would otherwise refuse
  // the run animation.
  ClearMagicState(UNIT_MAGIC_STATE::FREEZE);
  if (IsDie()) return;

  // The next attack would otherwise take the spot where this one froze for its home.
  StopAttackScript();
  SetState(UNIT_LOGIC_STATE::MOVE);
}

void MoveableUnit::ShowFrost() {
  // A second freeze keeps the crust that is already there.
  if (!Owner().FindDescendant(kFrostName)) FitOnBody(kFrostPrefab, GetSpriteRenderer());
}

void MoveableUnit::HideFrost() {
  if (const Ref<SceneObject> frost = Owner().FindDescendant(kFrostName)) {
    frost->Get<InvencibleShieldController>()->DeleteSystem();
  }
}

void MoveableUnit::SetSlowState(float time) {
  unitController_->Slow();
  // A slow of 1.5 seconds blinks from its start, while one of 5 does not blink.
  if (time <= kSlowWarningSeconds && !IsDie()) BlinkEffect(kSlowWarningSeconds, kSlowBlinkGap);
  CallAfter(time, kSlowEnd, [this] { InvokeResetSlow(); });
}

void MoveableUnit::InvokeResetSlow() {
  unitController_->SlowReset();
  ClearMagicState(UNIT_MAGIC_STATE::SLOW);
}

void MoveableUnit::SetInvincibleState(float time) {
  bNodamage_ = true;
  CreateShieldInvencible(GetSpriteRenderer());
  if (IsFreezeState()) {
    // Left pending, the old call could cut short a freeze that began later.
    CancelTimedCalls(kFreezeEnd);
    InvokeResetFreeze();
  }
  if (HasMagicState(UNIT_MAGIC_STATE::SLOW)) {
    CancelTimedCalls(kSlowEnd);
    InvokeResetSlow();
  }
  CallAfter(time, "InvokeResetInvincible", [this] { InvokeResetInvincible(); });
}

void MoveableUnit::InvokeResetInvincible() {
  // A unit that is frozen by now keeps its ice tint.
  if (!IsFreezeState()) SetSpriteColor(originalColor);
  if (const Ref<SceneObject> shield = Owner().FindDescendant(kShieldName)) {
    shield->Get<InvencibleShieldController>()->DeleteSystem();
  }
  bNodamage_ = false;
}

void MoveableUnit::FlashDamageColor() {
  SetSpriteColor(kDamageColor);
  CallAfter(DAMAGE_FLASH_TIME, "InvokeResetDamageColor", [this] { InvokeResetDamageColor(); });
}

void MoveableUnit::InvokeResetDamageColor() {
  // The colour is chosen when the flash ends, so a freeze that began or ended meanwhile is
  // respected.
  SetSpriteColor(IsFreezeState() ? kFreezeColor : originalColor);
}
