// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/entry/start_button_controller.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_tween.h"

// Keeps the button from being pressed until Ready is called, which enables it, swaps the loading
// label for the start text and finally deactivates the button's own object, so call Ready when
// loading is over.
void StartButtonController::OnCreate() {
  Get<UIButton>()->SetInteractable(false);
}

void StartButtonController::Ready() {
  Get<UIButton>()->SetInteractable(true);
  Get<TweenScale>()->SetEnabled(true);
  Get<UIButton>()->SetNormalSprite("14_button_00_new");
  loadingLabel->SetActive(false);
  startText->SetActive(true);
  Owner().SetActive(false);
}

void StartButtonController::Bind(Binder& bind) {
  BIND_FIELD(startText);
  BIND_FIELD(loadingLabel);
}
REGISTER_COMPONENT(StartButtonController);
