// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The buttons of the team edit screen. Each answers the click of its own object.

#include "framework/core/scene_buttons.h"

// Chooses the centred team and leaves.
class TeamSaveButton : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;
};

// Opens the editor on the centred team.
class TeamEditAllEditModeButton : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;
};

// The back button of the unit screens, which the tutorial looks for by this type.
class ButtonBack : public BackButtonPreviousScene {};
