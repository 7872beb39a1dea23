// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/cinematic_dialog_controller.h"
#include "battle/skills/skill_animation_controller.h"
#include "platform/engine/binder.h"
#include "platform/engine/scene.h"

// Covers the screen during a skill pause. One tap starts every waiting show and ends every cut-in.
class PauseAnimationPanelController : public Component {
 public:
  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }

 private:
  void OnClick() {
    for (const Ref<SceneObject>& object : Scene::FindAllByTag(SkillAnimationController::kTag)) {
      if (const auto show = object->Get<SkillAnimationController>()) show->StartAnimation();
      if (const auto cutIn = object->Get<CinematicDialogController>()) cutIn->AnimationComplete();
    }
  }
};

REGISTER_COMPONENT(PauseAnimationPanelController);
