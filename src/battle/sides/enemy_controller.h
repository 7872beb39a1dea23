// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/sides/side_controller.h"
#include "platform/engine/singleton.h"

// The opponent of a friend battle: another player's team, played by the AI.
class EnemyController : public Singleton<EnemyController>, public SideController {
 public:
  void InitController() override;
  // The opponent has no items.
  void UseItemSkill(Define::SkillItemIndex, bool, bool) override {}
  void ActiveLeaderSkill() override;

 private:
  void OnAwake() override;
  void Update() override { CountCoolTimes(); }
  void OnSpawned(Unit& unit) override;
  void InvokeAIStart() { AutoControl(true); }
};
