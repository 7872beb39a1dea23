// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "support/game_test.h"

// The real battle scene without waves, in which a test places shipped units by hand. They have the
// shipped ranges and speeds, but kHp and kPower, and no splash, advantage or critical hits.
class ArenaTest : public GameTest {
 protected:
  static constexpr int kHp = 1000;
  static constexpr int kPower = 100;
  static constexpr int kTowerHp = 3000;
  static constexpr int kFox = 1;
  static constexpr int kBlot = 10001;
  // The first check for the front units, and every later one, has run after this.
  static constexpr double kUntilNoticed = 1.1;

  ArenaTest();

  // Either side can then send these units, the fox and the blot.
  void OpenArena(std::vector<int> unitIds = {});

  static UnitManager& Folk();
  static UnitManager& Ink();
  static MoveableUnit& Send(UnitManager& side, int unitId, float x);
  // One that neither walks nor strikes, and is already its side's front unit.
  MoveableUnit& Dummy(UnitManager& side, float x);
  static void Hold(MoveableUnit& unit);
  // The copies of a pooled template, such as "effect_9", that are out.
  static std::vector<Ref<SceneObject>> Spawned(const std::string& name);

  [[nodiscard]] bool RunUntilState(const Unit& unit, Unit::UNIT_LOGIC_STATE state);
};
