// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/leader_skill_meteteo_instantiations.h"

#include <glm/geometric.hpp>

#include "battle/prefabs/prefab_manager.h"
#include "battle/units/unit_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/template.h"

namespace {

// Turns one lightning skill into a row of bolts that run from just ahead of the target team's
// front unit back to its tower. ActivateLightningSkill measures that stretch, hangs the strip of
// cloud over it and starts one DelayLightning task per bolt, and each task deals its part of the
// damage to the team. The tasks read fields set at the start, so one object serves a single cast,
// which InvokeDestroy ends.
constexpr float sizeSmallArea = 2;  // the length of lane that one strike covers
constexpr float kCellMargin = 0.2f;
constexpr float kLeadIn = 2;
constexpr float kCloudY = 5;
constexpr float kLongestDelay = 0.5f;
constexpr float kStrikeSeconds = 0.3f;
constexpr float kStormSeconds = 2;

}  // namespace

Ref<SceneObject> LeaderSkillMeteteoInstantiations::ActivateLightningSkill(Ref<UnitManager> targets,
                                                                          int damage) {
  targets_ = targets;
  totalDamage = damage;
  const Vec3 tower = targets->GetTowerUnit()->GetPosition();
  direction_ = tower.x > targets->Opponents().GetTowerUnit()->GetPosition().x ? 1 : -1;
  const Vec3 start = targets->GetClosestUnit()->GetPosition() - Vec3(direction_ * kLeadIn, 0, 0);
  startX_ = start.x;
  const float distance = glm::distance(start, tower);
  // A distance of 13 gives 6.5, which nearbyint takes to the even 6 in the default rounding mode.
  // At 0 no task starts, so DelayLightning never divides by zero.
  numLightnings = static_cast<int>(std::nearbyint(distance / sizeSmallArea));

  effectLightningSkill = InstantiateAt(PrefabManager::Instance().GetGeneralPrefab("lightningSkill"),
                                       {startX_ + direction_ * distance / 2, kCloudY, 0});
  effectLightningSkill->SetLocalScale({distance, 1, 1});
  for (int i = 0; i < numLightnings; ++i) StartTask(DelayLightning(i));
  // The slowest bolt is done after 0.5 + 0.3 seconds, well before the strip and this object go.
  CallAfter(kStormSeconds, "InvokeDestroy", [this] { InvokeDestroy(); });
  return effectLightningSkill;
}

Task LeaderSkillMeteteoInstantiations::DelayLightning(int position) {
  co_await WaitSeconds(Random::Range(0.0f, kLongestDelay));
  const float along = sizeSmallArea * static_cast<float>(position) +
                      Random::Range(kCellMargin, sizeSmallArea - kCellMargin);
  InstantiateAt(PrefabManager::Instance().GetGeneralPrefab("lightning"),
                {startX_ + direction_ * along, kCloudY, 0})
      ->SetParentInPlace(effectLightningSkill);
  co_await WaitSeconds(kStrikeSeconds);
  DealDamageAllEnemies(totalDamage / numLightnings);
}

// The tower counts for a share, but takes no damage.
void LeaderSkillMeteteoInstantiations::DealDamageAllEnemies(int damage) {
  const std::vector<Ref<Unit>> units = targets_->GetUnitList();
  for (const Ref<Unit>& unit : units) {
    // Both divisions drop the remainder: 100 damage over 6 bolts is 16 a bolt, and with 4 units on
    // the list each takes 4.
    if (!unit->isTower()) unit->Damage(damage / static_cast<int>(units.size()));
  }
}

void LeaderSkillMeteteoInstantiations::InvokeDestroy() {
  effectLightningSkill->Destroy();
  Owner().Destroy();
}
