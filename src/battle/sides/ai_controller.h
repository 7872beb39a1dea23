// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "platform/engine/component.h"

class IController;

// Plays one side by itself: the opponent of a friend battle, or the player's on auto play. It plans
// a phase of spawns and upgrades at a time, and adds the leader skill whenever that is charged.
class AIController : public Component {
 public:
  // The side is a component of the same object, and so lives as long as this one.
  void InitController(IController& mainController) { mainController_ = &mainController; }
  // What was still planned at the last stop comes first.
  void StartAI();
  void StopAI();

 private:
  enum class ACTION_INDEX { UNIT_SPAWN, UPGRADE_SIGEN, ACTIVE_LEADER_SKILL };

  static constexpr int phaseActionCount = 5;
  static constexpr int action_unitspawn_priority = 50;
  static constexpr int action_sigen_priority = 20;
  static constexpr int kNoSlot = -1;

  void InvokeAction();
  // Whether the front action is done.
  bool ActionProcess();
  bool SpawnNextUnit();
  void CreateActionPhase();
  void QueueLeaderSkillIfCharged();
  ACTION_INDEX GetActionPick() const;

  void CreateUnitSpawnQueue();
  void AddQueueDefaultSpawnUnit() { QueueSlot(GetPickUnit()); }
  void AddQueueLowerFrequencySpawnUnit() { QueueSlot(GetLowerFrequencyUnitSpawnIndex()); }
  void QueueSlot(int slot);
  int GetPickUnit();
  int GetDefaultPickUnit();
  int GetRandomPickUnit() const;
  int GetLowerFrequencyUnitSpawnIndex() const;
  int GetUnitSlot(int unitId) const;

  std::vector<int> FilledSlots() const;
  std::vector<int> SlotsBelowCapacity() const;
  int CostOf(int slot) const;

  IController* mainController_ = nullptr;
  bool bAIStart = false;
  std::deque<int> unitSpawnSlotDeque;
  std::deque<ACTION_INDEX> actionDeque;
  std::vector<int> unitSpawnHistory;              // spawns, by slot
  std::vector<int> defaultPriorityUnitSpawnList;  // slots, the cheapest first
  int defaultpickIndex = 0;
};
