// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Unit;

// A short-lived pooled effect, sorted against the units that it concerns. It goes back to the pool
// by itself.
class EffectBase : public Component {
 public:
  enum class PositionEffect { BEHIND, NEUTRAL, IN_FRONT_OF };

  // Takes an effect out of the pool. None when it is not loaded.
  static Ref<EffectBase> Spawn(int effectId, Vec3 position);

  // Sorts it against the nearer of the two units, either of which may be none, and sizes it.
  void SetUpLayersEffect(Ref<Unit> myunit, Ref<Unit> enemyunit);
  void SetSpecificLayerData(const std::string& layerName, int orderLayer);
  // Only particles take a tint. It shows from the next layering on.
  virtual void SetTint(bool apply, Color color) {}
  virtual bool IsAlive() const { return true; }
  void DestroyEffect();

  void Bind(Binder& bind) override;

  PositionEffect positionEffect = PositionEffect::BEHIND;
  float sizeEffect = 1;

 protected:
  virtual void SetLayerRecursevely(SceneObject& objectToApply) {}
  void CheckSizeEffect();

  std::string nameLayer_;
  int orderLayer_ = 0;

 private:
  void SetLayerInfo(Ref<Unit> myunit, Ref<Unit> enemyunit);
  static int SetPositionEffect(PositionEffect position, int layerOrder);
};
