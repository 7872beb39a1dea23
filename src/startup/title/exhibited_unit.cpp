// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/unit.h"
#include "platform/engine/binder.h"

// Lets the battle figure on its object stand, or run on the spot, outside any battle.
class ExhibitedUnit : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELD(running_); }

 private:
  void Start() override {
    using enum AnimationController::AnimationCharacter;
    Get<Unit>()->SetExhibitionUnit(false, running_ ? run : idle);
  }

  bool running_ = false;
};
REGISTER_COMPONENT(ExhibitedUnit);
