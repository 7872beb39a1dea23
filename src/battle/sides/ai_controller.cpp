// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/ai_controller.h"

#include "battle/sides/controller.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/clog.h"
#include "platform/engine/random.h"

namespace {

// Plays one side by itself: a timed tick works through a queue of actions and refills it when it
// runs empty. An action that can't be done yet stays in front and is tried again at the next tick.
// Spawning draws on a second queue, of slots, so a spawn action does not name its unit. Costs,
// charge and cooling are asked of mainController_, which must be set before StartAI.
constexpr char kTick[] = "InvokeAction";
constexpr float kTickSeconds = 0.2f;
constexpr int kPriorityPickPercent = 51;

}  // namespace

void AIController::StartAI() {
  // Stops a running tick first, so that a second start replaces it.
  StopAI();
  bAIStart = true;
  defaultPriorityUnitSpawnList = FilledSlots();
  // A stable sort keeps slots of equal cost in slot order: costs 5, 3, 5 in slots 0, 1, 2 give 1,
  // 0, 2.
  std::ranges::stable_sort(defaultPriorityUnitSpawnList, {},
                           [this](int slot) { return CostOf(slot); });
  // Counts for empty slots too, so that a slot number is also its index here.
  unitSpawnHistory.assign(mainController_->GetUnitSlotList().size(), 0);
  CreateActionPhase();
  CallEvery(0, kTickSeconds, kTick, [this] { InvokeAction(); });
}

void AIController::StopAI() {
  bAIStart = false;
  CancelTimedCalls(kTick);
}

void AIController::InvokeAction() {
  if (!bAIStart || !ActionProcess()) return;
  actionDeque.pop_front();
  QueueLeaderSkillIfCharged();
  // Comes after the leader skill was queued, so a charged skill is dealt with before a new phase
  // is made.
  if (actionDeque.empty()) CreateActionPhase();
}

bool AIController::ActionProcess() {
  if (actionDeque.empty() || EnemiesSpawnManager::Instance().stopSpawningUnits) return false;
  switch (actionDeque.front()) {
    case ACTION_INDEX::UNIT_SPAWN:
      return SpawnNextUnit();
    case ACTION_INDEX::UPGRADE_SIGEN:
      // At the highest level there is nothing left to upgrade. The second test lets the action
      // count as done, where it would otherwise block the queue.
      return mainController_->SigenUpgrade() || mainController_->IsMaxSigenLevel();
    case ACTION_INDEX::ACTIVE_LEADER_SKILL:
      // The charge is tested again because the skill may have been queued several times while it
      // was charged. A later entry that finds it below 1 just counts as done.
      if (mainController_->GetLeaderSkillCoolTimeRate() >= 1) mainController_->ActiveLeaderSkill();
      return true;
  }
  return false;
}

// It saves up for a unit, but does not wait for one that it could pay and that is still cooling.
bool AIController::SpawnNextUnit() {
  if (unitSpawnSlotDeque.empty()) CreateUnitSpawnQueue();
  if (unitSpawnSlotDeque.empty()) return true;

  const int slot = unitSpawnSlotDeque.front();
  // With a maximum of 10, a cost of 12 can't be saved up, and the slot is dropped. At a cost of 8
  // and a current 9, a slot that is still cooling is dropped too. At a current 5 it is not, and
  // SpawnUnit decides: false keeps the slot in front.
  const bool tooDear = mainController_->GetMaxSigen() < CostOf(slot);
  const bool onlyCooling = mainController_->GetCurrentSigen() > CostOf(slot) &&
                           mainController_->GetSlotCoolTime(slot) < 1;
  if (!tooDear && !onlyCooling) {
    if (!mainController_->SpawnUnit(slot)) return false;
    ++unitSpawnHistory.at(slot);
  }
  unitSpawnSlotDeque.pop_front();
  return true;
}

void AIController::CreateActionPhase() {
  // When no filled slot costs less than the maximum, the phase is a single upgrade. A side without
  // units ends up here too.
  if (SlotsBelowCapacity().empty()) {
    actionDeque.push_back(ACTION_INDEX::UPGRADE_SIGEN);
    return;
  }
  for (int i = 0; i < phaseActionCount; ++i) actionDeque.push_back(GetActionPick());
  QueueLeaderSkillIfCharged();
}

void AIController::QueueLeaderSkillIfCharged() {
  if (mainController_->GetLeaderSkillCoolTimeRate() < 1) return;
  actionDeque.push_back(ACTION_INDEX::ACTIVE_LEADER_SKILL);
}

AIController::ACTION_INDEX AIController::GetActionPick() const {
  if (mainController_->GetMyUnitManager()->GetCurrentUnitCount() == 0) {
    return ACTION_INDEX::UNIT_SPAWN;
  }
  // The two priorities are weights. If they were 7 and 3, draws from 0 to 6 would spawn and 7 to 9
  // would upgrade.
  const int draw = Random::Range(0, action_unitspawn_priority + action_sigen_priority);
  return draw < action_unitspawn_priority ? ACTION_INDEX::UNIT_SPAWN : ACTION_INDEX::UPGRADE_SIGEN;
}

void AIController::CreateUnitSpawnQueue() {
  AddQueueDefaultSpawnUnit();
  AddQueueDefaultSpawnUnit();
  AddQueueLowerFrequencySpawnUnit();
}

void AIController::QueueSlot(int slot) {
  // A pick may find nothing, and kNoSlot must not get into the queue, whose entries are used as
  // slot numbers.
  if (slot != kNoSlot) unitSpawnSlotDeque.push_back(slot);
}

int AIController::GetPickUnit() {
  // The draw goes from 0 to 99, so 0 to 50 take the default pick.
  return Random::Range(0, 100) < kPriorityPickPercent ? GetDefaultPickUnit() : GetRandomPickUnit();
}

// Takes the units in turn. One beyond the capacity gives way to the dearest one below it.
int AIController::GetDefaultPickUnit() {
  const std::vector<int>& slots = defaultPriorityUnitSpawnList;
  if (slots.empty()) return kNoSlot;
  const int capacity = mainController_->GetMaxSigen();
  int index = defaultpickIndex;
  // With sorted costs 2, 4, 9, 12 and a capacity of 9, index 3 is too dear. The walk back passes
  // 12 and 9, stops at 4, and the next turn begins at index 2. There the 9 is taken, since only a
  // cost above the capacity gives way.
  if (CostOf(slots.at(index)) > capacity) {
    index = static_cast<int>(slots.size()) - 1;
    while (index >= 0 && CostOf(slots[index]) >= capacity) --index;
    if (index < 0) return kNoSlot;
  }
  defaultpickIndex = (index + 1) % static_cast<int>(slots.size());
  return GetUnitSlot(mainController_->GetUnitSlotList().at(slots[index]));
}

int AIController::GetRandomPickUnit() const {
  const std::vector<int> slots = SlotsBelowCapacity();
  if (slots.empty()) return kNoSlot;
  const int slot = slots[Random::Range(0, static_cast<int>(slots.size()))];
  return GetUnitSlot(mainController_->GetUnitSlotList().at(slot));
}

int AIController::GetLowerFrequencyUnitSpawnIndex() const {
  const std::vector<int> slots = FilledSlots();
  if (slots.empty()) return kNoSlot;
  // Of equal counts the first slot wins. The cost is tested only afterwards, so a rarest unit
  // beyond the capacity gives no slot, and not the next rarest.
  const int rarest =
      std::ranges::min(slots, {}, [this](int slot) { return unitSpawnHistory[slot]; });
  return CostOf(rarest) > mainController_->GetMaxSigen() ? kNoSlot : rarest;
}

int AIController::GetUnitSlot(int unitId) const {
  const std::vector<int>& unitIds = mainController_->GetUnitSlotList();
  const auto found = std::ranges::find(unitIds, unitId);
  // The first slot with this id is returned, also when a later one holds the same unit.
  if (found != unitIds.end()) return static_cast<int>(found - unitIds.begin());
  CLog::Error("GetRandomPickUnit error. check logic");
  return 0;
}

std::vector<int> AIController::FilledSlots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < std::ssize(mainController_->GetUnitSlotList()); ++slot) {
    if (mainController_->GetUnitInfoBySlotIndex(slot)) slots.push_back(slot);
  }
  return slots;
}

std::vector<int> AIController::SlotsBelowCapacity() const {
  std::vector<int> slots = FilledSlots();
  // A cost equal to the maximum is left out as well.
  std::erase_if(slots, [this](int slot) { return CostOf(slot) >= mainController_->GetMaxSigen(); });
  return slots;
}

int AIController::CostOf(int slot) const {
  // Needs a filled slot, because the unit's info is used without a test. FilledSlots gives only
  // such slots.
  return mainController_->GetUnitInfoBySlotIndex(slot)->GetSigen();
}
