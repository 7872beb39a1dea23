// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Animator;
class UIPanel;

// What the lobbies' start buttons share: one press at a time, and a flourish that stands still
// until the team is sent off.
class FlourishingButton : public Component {
 public:
  virtual void OnClick() = 0;
  void Bind(Binder& bind) override;

  bool bGameStart = false;  // presses are ignored while it is set

 protected:
  void Start() override;
  // Plays a state of each of the two animators, in front of the helper list.
  void Flourish(const std::string& firstState, const std::string& secondState);
  static void PutBehind(Ref<UIPanel> panel);

 private:
  Ref<Animator> targetAni;
  Ref<Animator> targetAni2;
  Ref<UIPanel> helperScrollPanel;
};
