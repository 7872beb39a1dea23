// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/animation_controller.h"
#include "platform/engine/binder.h"

// A unit on the loading scene that flinches, attacks and runs in turn as it is tapped.
class LoadingTouchUnitController : public Component {
 public:
  void OnClick() {
    if (!animationController) return;
    if (++animationIndex == static_cast<int>(Animation::death)) animationIndex = kFirst;
    animationController->SelectAnimation(static_cast<Animation>(animationIndex));
  }

  void Bind(Binder& bind) override {
    BIND_OPTIONAL(animationController);
    BIND_METHOD(OnClick);
  }

 private:
  using Animation = AnimationController::AnimationCharacter;

  static constexpr int kFirst = static_cast<int>(Animation::run);

  int animationIndex = kFirst;
  Ref<AnimationController> animationController;
};
REGISTER_COMPONENT(LoadingTouchUnitController);
