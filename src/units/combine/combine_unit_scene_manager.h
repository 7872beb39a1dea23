// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/singleton.h"

class CombineAnimationController;
class CombineResultPanel;
class CombineUnitContainer;
class CombineUnitMainPanel;
class PowerUpUnitMainPanel;

// Joins the parts of the scene in which one unit, the target, is raised by coins or by materials.
class CombineUnitSceneManager : public Singleton<CombineUnitSceneManager> {
 public:
  // The running event's bonus on composition experience, in percent. Only the preview uses it.
  int GetCombineEventRate() const { return combineEventRate; }
  void Bind(Binder& bind) override;

  Ref<CombineUnitMainPanel> mainPanel;
  Ref<CombineUnitContainer> combineUnitContainer;
  Ref<CombineResultPanel> combineResultPanel;
  Ref<CombineAnimationController> combineAnimationController;
  Ref<PowerUpUnitMainPanel> powerupPanel;

 private:
  void Start() override;
  Task RequestEventAll();

  int combineEventRate = 0;
};
