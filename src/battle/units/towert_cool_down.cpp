// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/player_controller.h"
#include "platform/engine/binder.h"

// A test button that fires the player's leader skill, ready or not.
class TowertCoolDown : public Component {
 public:
  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }

 private:
  void OnClick() { PlayerController::Instance().ActiveLeaderSkill(); }
};

REGISTER_COMPONENT(TowertCoolDown);
