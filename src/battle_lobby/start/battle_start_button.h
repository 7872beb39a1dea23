#pragma once

#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class Animator;
class UIPanel;
class UITexture;

// The battle lobby's start button, and the flourish with which it sends the team off.
class BattleStartButton : public Component {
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
  Ref<UIPanel> TeamEditlPanel;
  std::vector<PicturePtr> eventTexture;
  std::vector<Ref<UITexture>> buttonUiTexture;
};
