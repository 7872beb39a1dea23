// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/prefabs/prefab_manager.h"
#include "battle/units/moveable_unit.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "support/battle_test.h"

// A battle whose only wave is empty, with units placed by hand.
class SkillTest : public BattleTest {
 protected:
  static constexpr int kHp = 100000;

  SkillTest() { AddWave(kBlot, 0, 0, 1); }

  // A sturdy unit, that far in front of its own tower.
  MoveableUnit& Send(UnitManager& side, float ahead) {
    const int id = UnitOf(side);
    const int direction = side.IsPlayerSide() ? 1 : -1;
    const Ref<Unit> unit = side.SpawnUnit(PrefabManager::Instance().GetUnitPrefab(id), id, false);
    unit->unitController_->SetDirection(direction);
    const float x = side.GetTowerUnit()->GetPosition().x + ahead * static_cast<float>(direction);
    unit->Owner().SetPosition(Vec2(x, unit->GetPosition().y));
    unit->GetUnitInfo()->currentLvHp = kHp;
    unit->SetHp(kHp, kHp);
    return *unit.As<MoveableUnit>();
  }

  // The player's leader, the blot of the waves, or a unit of the friend battle's opponent.
  int UnitOf(const UnitManager& side) const {
    if (side.IsPlayerSide()) return team_.front();
    const UnitManager::StatsById& table = side.GetUnitInfoList();
    return table.contains(kBlot) ? kBlot : table.begin()->first;
  }

  // The same, but it neither walks nor strikes.
  MoveableUnit& Stand(UnitManager& side, float ahead) {
    MoveableUnit& unit = Send(side, ahead);
    unit.SetState(Unit::UNIT_LOGIC_STATE::IDLE_REPEAT);
    return unit;
  }
};
