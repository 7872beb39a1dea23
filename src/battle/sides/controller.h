// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "network/shared/define_enums.h"
#include "platform/engine/ref.h"

class UnitInfoForBattle;
class UnitManager;

// Everything that can be done for one side of a battle, so that the AI can play either.
class IController {
 public:
  virtual ~IController() = default;

  virtual void InitController() = 0;
  virtual void UseItemSkill(Define::SkillItemIndex index, bool bDecreaseCount,
                            bool showAnimation) = 0;
  // False when the slot is empty, cooling down or too dear.
  virtual bool SpawnUnit(int slotIndex) = 0;
  // The caller tests the charge first.
  virtual void ActiveLeaderSkill() = 0;
  // Both run from 0 to 1, which is ready.
  virtual float GetSlotCoolTime(int slotIndex) const = 0;
  virtual float GetLeaderSkillCoolTimeRate() const = 0;
  // Unit ids, 0 for an empty slot.
  virtual const std::vector<int>& GetUnitSlotList() const = 0;
  virtual std::shared_ptr<UnitInfoForBattle> GetLeaderUnitInfo() const = 0;
  virtual int GetCurrentSigen() const = 0;
  virtual int GetMaxSigen() const = 0;
  virtual int GetCurrentSigenLevel() const = 0;
  virtual bool SigenUpgrade() = 0;
  virtual bool IsMaxSigenLevel() const = 0;
  virtual Ref<UnitManager> GetMyUnitManager() const = 0;
  virtual std::shared_ptr<UnitInfoForBattle> GetUnitInfoBySlotIndex(int index) const = 0;
};
