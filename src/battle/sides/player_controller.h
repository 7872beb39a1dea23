// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/sides/side_controller.h"
#include "platform/engine/singleton.h"

class FriendTeamData;
class LeaderSkillButton;
class UIGrid;

// The player's side: beyond what both sides do, it uses battle items and calls the helper's team.
class PlayerController : public Singleton<PlayerController>, public SideController {
 public:
  void InitController() override;
  void UseItemSkill(Define::SkillItemIndex index, bool bDecreaseCount, bool showAnimation) override;
  void ActiveLeaderSkill() override;

  // The skill is ready from the next frame on.
  void ClearLeaderSkillCooltime();
  void SpawnFriendTeam(const FriendTeamData& teamData);
  void TowerAttack();

  void Bind(Binder& bind) override;

 private:
  void OnAwake() override { sigenManager_ = Owner().Add<SigenManager>(); }
  void Update() override { CountCoolTimes(); }
  void StartTornado();
  void StartMeteors();
  void MeteoMissile();

  Ref<LeaderSkillButton> leaderSkillButton;
  Ref<UIGrid> skillItemButtonGrid_;
  Ref<UIGrid> unitSpawnButtonGrid_;
};
