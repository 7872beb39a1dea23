// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/start/flourishing_button.h"

#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/ui_panel.h"

namespace {

// Keeps two optional animators frozen from Start until a derived button calls Flourish, which
// moves the helper list behind and then plays one named state on each animator. A missing animator
// or panel is skipped, so a scene may bind only some of them.
constexpr int kBehindButton = -1;

void Hold(Ref<Animator> animator) {
  if (!animator) return;
  animator->speed = 0;
  animator->SetEnabled(false);
}

void Run(Ref<Animator> animator, const std::string& state) {
  if (!animator) return;
  // This undoes both halves of Hold; at speed 0 the state would start but never advance.
  animator->SetEnabled(true);
  animator->speed = 1;
  animator->Play(state);
}

}  // namespace

void FlourishingButton::Start() {
  Hold(targetAni);
  Hold(targetAni2);
}

void FlourishingButton::Flourish(const std::string& firstState, const std::string& secondState) {
  PutBehind(helperScrollPanel);
  Run(targetAni, firstState);
  Run(targetAni2, secondState);
}

void FlourishingButton::PutBehind(Ref<UIPanel> panel) {
  if (panel) panel->SetDepth(kBehindButton);
}

void FlourishingButton::Bind(Binder& bind) {
  BIND_OPTIONAL(targetAni);
  BIND_OPTIONAL(targetAni2);
  BIND_OPTIONAL(helperScrollPanel);
  BIND_METHOD(OnClick);
}
