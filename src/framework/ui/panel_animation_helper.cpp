// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ui/panel_animation_helper.h"

#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"

// Plays the animator's first state forwards to show the element and backwards to hide it; a timer
// as long as that clip then deactivates or destroys it.
void PanelAnimationHelper::OnEnable() {
  if (bAutoStartAnimation) ShowPanel();
}

void PanelAnimationHelper::ShowPanel() {
  // A hide still waiting for its clip to end would otherwise switch off or destroy the element
  // just shown.
  CancelTimedCalls();
  Owner().SetActive(true);
  Animator& animator = *Get<Animator>();
  animator.Play(animator.FirstState());
}

void PanelAnimationHelper::HidePanel() {
  Animator& animator = *Get<Animator>();
  animator.PlayReversed(animator.FirstState());
  CallAfter(animator.ClipLength(animator.FirstState()), "Hide",
            [this] { bDestroy ? Owner().Destroy() : Owner().SetActive(false); });
}

void PanelAnimationHelper::Bind(Binder& bind) {
  BIND_FIELD(bDestroy);
  BIND_FIELD(bAutoStartAnimation);
  BIND_METHOD(ShowPanel);
  BIND_METHOD(HidePanel);
}

REGISTER_COMPONENT(PanelAnimationHelper);
