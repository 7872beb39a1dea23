// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/unit_sound_player.h"
#include "battle/prefabs/battle_assets.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/skills/cinematic_dialog_controller.h"
#include "battle/skills/skill_animation_controller.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/ui_texture.h"

namespace {

using AnimationType = LeaderSkillController::AnimationType;

// Dresses the shared cut-in for one skill type and picks the background that follows it.
// InitReferences does the visible work: it plays the sounds, pauses the battle, swaps in the
// pictures and starts the clip. When the clip is over, the base class calls
// InstantiateCinematicPrefab, which chooses the template just before it is used.
void ShowLoadedPicture(Ref<UITexture> widget, const std::string& name) {
  const auto& pictures = BattleAssets::Loaded().generalTexture;
  // With no widget or no loaded picture, the template's own look stays.
  if (!widget || !pictures.contains(name)) return;
  widget->picture = pictures.at(name);
  // Takes its size from the picture, so it must follow the assignment.
  widget->MakePixelPerfect();
}

TemplatePtr BackgroundFor(AnimationType type) {
  PrefabManager& prefabs = PrefabManager::Instance();
  switch (type) {
    case AnimationType::ATTACK:
      return prefabs.GetGeneralPrefab("Cinematic_background_attack");
    case AnimationType::DEFENSE:
      return prefabs.GetGeneralPrefab("Cinematic_background_defense");
    case AnimationType::ENEMY_WEAKER:
      return prefabs.GetGeneralPrefab("Cinematic_background_weak");
    default:
      // ACTIVE_ONLY ends up here as well; the base class fires that skill without reading the
      // template.
      return nullptr;
  }
}

}  // namespace

// The common cut-in, with the picture and the title of the skill's type.
class LeaderSkillCinematicController : public CinematicDialogController {
 public:
  void InitReferences(AnimationType type, CallActiveSkill callActiveSkill,
                      CinematicController::Side side, const LeaderSkillInfo& lsinfo) override {
    SoundManager::Instance().PlayEffect(SoundManager::LEADER_SKILL_DEFAULT);
    CinematicDialogController::InitReferences(type, std::move(callActiveSkill), side, lsinfo);
    // Pausing here stops the battle within this call, without waiting for Start.
    SkillAnimationController::PauseGame();

    // The type's number links all the assets: type 3 uses ls_cutin_3, ls_text_3 and voice 3.
    const int number = static_cast<int>(lsinfo.type_);
    ShowLoadedPicture(characterTexture, "ls_cutin_" + std::to_string(number));
    ShowLoadedPicture(textTexture, "ls_text_" + std::to_string(number));
    targetAnimator->Play("default");
    UnitSoundPlayer::LeaderSkillPlay(number);
  }

  void Bind(Binder& bind) override {
    // Without the base call, the title, the animator and AnimationComplete would not be bound.
    CinematicDialogController::Bind(bind);
    BIND_OPTIONAL(characterTexture);
  }

 private:
  // InitReferences has paused the battle already.
  void Start() override {}

  void InstantiateCinematicPrefab() override {
    // Cannot be chosen before InitReferences has stored the type.
    cinematicPrefab = BackgroundFor(animationType);
    CinematicDialogController::InstantiateCinematicPrefab();
  }

  Ref<UITexture> characterTexture;
};

REGISTER_COMPONENT(LeaderSkillCinematicController);
