// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/skills/cinematic_dialog_controller.h"

// The hero's cut-in, after which he steps onto the field.
class ActionVordeController : public CinematicDialogController {
 public:
  void Bind(Binder& bind) override;

  Ref<UnitManager> caster;
  float damageActionVordeDamageRate = 0;  // of each opponent's full hit points

 private:
  void Start() override;
  void InstantiateCinematicPrefab() override;

  TemplatePtr actionVorde;
};
