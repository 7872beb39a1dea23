// SPDX-License-Identifier: GPL-3.0-or-later
// The shows of the three battle items that last: freeze, slow and invincibility.

#include "battle/flow/game_manager.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/skill_item_button.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/units/unit_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/ui/ui_button.h"

namespace {

// Runs three timed item effects on top of SkillAnimationController. Each class passes its key and
// duration to the base, and its Start calls InitVars before it presents the show or begins the
// effect. DoSkillSelected applies the effect to AffectedTeam for timeSkill seconds, and
// OnCountdown watches timeAnimation fall towards zero to time the closing steps.
constexpr float kFreezeSeconds = 9;
constexpr float kSlowSeconds = 15;
constexpr float kInvincibleSeconds = 10;
constexpr char kLeavingClip[] = "byebye";

}  // namespace

// Stops the enemies, while the hand of a stopwatch goes round once.
class FreezeAnimationController : public SkillAnimationController {
 public:
  FreezeAnimationController() : SkillAnimationController("timeSkill3", kFreezeSeconds) {}

  void Bind(Binder& bind) override {
    SkillAnimationController::Bind(bind);
    BIND_FIELD(secondsSprite);
    BIND_METHOD(SelectIdleAnimation);
    BIND_METHOD(DestroyClocks);
  }

 private:
  static constexpr float maxAngle = -360;
  static constexpr float kButtonOffSeconds = 0.5f;

  void Start() override {
    InitVars();
    Present("push_button_on");
    hud::Play(SoundManager::ICE_EFFECT);
  }

  void DoSkillSelected() override { AffectedTeam().FreezeAllUnit(timeSkill); }

  void OnCountdown() override {
    // The time is tested first, so the flag is used up only when the last half second begins.
    // After that the clip is not played again, though the time test still holds.
    if (timeAnimation < kButtonOffSeconds && std::exchange(playButtonOff, false)) {
      animator->Play("push_button_off");
    }
    // Turns the hand clockwise in whole degrees. With 6.75 of 9 seconds left, a quarter has passed
    // and the angle is -90. The clamp keeps the hand within one turn.
    secondsSprite->SetRotation(std::nearbyint(maxAngle * (1 - Clamp01(timeAnimation / timeSkill))));
  }

  void SelectIdleAnimation() {
    // Rolls of 1 to 49 choose 0 and the others 1, so the two idles come up about equally often.
    animator->SetFloat("idleOption", Random::Range(1, 100) < 50 ? 0 : 1);
  }

  void DestroyClocks() {
    if (const Ref<SceneObject> clocks = animation->FindChild("backgoundClocks")) clocks->Destroy();
  }

  Ref<SceneObject> secondsSprite;
  bool playButtonOff = true;
};

// Slows the enemies down.
class SlowDownAnimationController : public SkillAnimationController {
 public:
  SlowDownAnimationController() : SkillAnimationController("timeSkill2", kSlowSeconds) {}

 private:
  void Start() override {
    InitVars();
    Present("show_slow");
    hud::Play(SoundManager::SLOW_EFFECT);
  }

  void DoSkillSelected() override { AffectedTeam().SlowAllUnit(timeSkill); }

  void OnCountdown() override {
    if (timeAnimation <= 0) animator->Play(kLeavingClip);
  }
};

// Shields the player's side. Without its show it acts at once, and locks the item's button
// meanwhile.
class InvencibleAnimationController : public SkillAnimationController {
 public:
  InvencibleAnimationController() : SkillAnimationController("timeSkill5", kInvincibleSeconds) {}

 private:
  void Start() override {
    InitVars();
    hud::Play(SoundManager::MUTEKI_START_EFFECT);
    if (showAnimation) return Present("show_invencible");
    // Without the show there is no Present call, so the effect has to be begun here, after the
    // button is locked and the visuals are hidden.
    LockButton();
    animation->SetActive(false);
    BeginEffect();
  }

  void LockButton() {
    const Ref<SceneObject> button = Scene::Find("skill5");
    // With no such button in the scene, skill5 stays null, which OnCountdown checks before it
    // unlocks anything.
    if (!button) return;
    skill5 = button->Get<SkillItemButton>();
    button->Get<UIButton>()->SetInteractable(false);
    hud::ShowChild(*button, "buy", false);
  }

  // The shield helps its user, so it replaces the base class's choice of team, which freeze and
  // slow keep.
  UnitManager& AffectedTeam() const override {
    return *GameManager::Instance().GetPlayerUnitManager();
  }

  void DoSkillSelected() override {
    AffectedTeam().InvincibleAllUnit(timeSkill);
    // This loop plays until StopBlinkControl stops it, so the two calls must name the same sound.
    SoundManager::Instance().PlayEffectLoop(SoundManager::MUTEKI_LOOP_EFFECT);
  }

  void StopBlinkControl() override {
    // The base class's own work still has to run; this override only adds the end of the sound
    // loop.
    SkillAnimationController::StopBlinkControl();
    SoundManager::Instance().StopEffectLoop(SoundManager::MUTEKI_LOOP_EFFECT);
  }

  void OnCountdown() override {
    if (timeAnimation > 0) return;
    if (showAnimation) return animator->Play(kLeavingClip);
    // Gives the button back only if the item is not marked as used.
    if (skill5 && !skill5->IsUsed()) skill5->ActivateButton();
    // No closing clip will do it.
    RemoveObject();
  }

  Ref<SkillItemButton> skill5;
};

REGISTER_COMPONENT(FreezeAnimationController);
REGISTER_COMPONENT(SlowDownAnimationController);
REGISTER_COMPONENT(InvencibleAnimationController);
