// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/effect_base.h"

#include "battle/prefabs/pools.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/units/unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

// Takes effects from the pool, fits them to the units they concern and gives them back. After
// Spawn, a caller layers the effect by units or by an explicit layer. Both ways fill nameLayer_
// and orderLayer_ first, because the subclass's SetLayerRecursevely reads them, and set the size
// last.
Ref<EffectBase> EffectBase::Spawn(int effectId, Vec3 position) {
  const Ref<SceneObject> object =
      OtherPool().Spawn(PrefabManager::Instance().GetEffectPrefab(effectId), position);
  return object ? object->Get<EffectBase>() : nullptr;
}

void EffectBase::SetUpLayersEffect(Ref<Unit> myunit, Ref<Unit> enemyunit) {
  SetLayerInfo(myunit, enemyunit);
  // The name is still empty when no unit has ever supplied a layer. The renderers then keep their
  // own sorting, and only the size is applied.
  if (!nameLayer_.empty()) SetLayerRecursevely(Owner());
  CheckSizeEffect();
}

void EffectBase::SetSpecificLayerData(const std::string& layerName, int orderLayer) {
  nameLayer_ = layerName;
  orderLayer_ = orderLayer;
  SetLayerRecursevely(Owner());
  CheckSizeEffect();
}

void EffectBase::SetLayerInfo(Ref<Unit> myunit, Ref<Unit> enemyunit) {
  const int myLane = myunit ? myunit->Lane() : 0;
  // In equal lanes myunit wins, and the order is settled below.
  const Ref<Unit> nearer = enemyunit && enemyunit->Lane() > myLane ? enemyunit : myunit;
  if (!nearer) return;

  int order = nearer->GetSpriteSortingOrder();
  // Two units in one lane are both taken into account: orders 12 and 15 give 15, which BEHIND
  // turns into 14 and IN_FRONT_OF into 16.
  if (enemyunit && enemyunit->Lane() == myLane) {
    order = std::max(order, enemyunit->GetSpriteSortingOrder());
  }
  nameLayer_ = nearer->GetSpriteSortingLayerName();
  orderLayer_ = SetPositionEffect(positionEffect, order);
}

int EffectBase::SetPositionEffect(PositionEffect position, int layerOrder) {
  switch (position) {
    case PositionEffect::BEHIND:
      return layerOrder - 1;
    case PositionEffect::NEUTRAL:
      return layerOrder;
    case PositionEffect::IN_FRONT_OF:
      return layerOrder + 1;
  }
  CLog::Warning("Position effect unknown");
  return 0;
}

void EffectBase::CheckSizeEffect() {
  // The sign of x holds the mirroring and must survive the resize: x = -2 with a sizeEffect of 1.5
  // becomes -1.5. The scale is set, not multiplied, so repeated calls do not add up.
  const bool mirrored = Owner().LocalScale().x < 0;
  Owner().SetLocalScale({mirrored ? -sizeEffect : sizeEffect, sizeEffect, sizeEffect});
}

void EffectBase::DestroyEffect() {
  OtherPool().Despawn(Owner());
}

void EffectBase::Bind(Binder& bind) {
  BIND_FIELD(sizeEffect);
  BIND_METHOD(DestroyEffect);
}
