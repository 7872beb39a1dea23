#pragma once

#include <vector>

#include "platform/engine/component.h"

class Animator;
class UIPanel;

// The endless lobby's start button, and its flourish.
class EndlessBattleStartButton : public Component {
 public:
  void OnClick();
  void StartAnimation();

  void Bind(Binder& bind) override;

  bool bGameStart = false;  // presses are ignored while it is set

 private:
  void Start() override;

  Ref<Animator> targetAni;
  Ref<Animator> targetAni2;
  Ref<UIPanel> helperScrollPanel;
  std::vector<Ref<SceneObject>> disableObject;
};
