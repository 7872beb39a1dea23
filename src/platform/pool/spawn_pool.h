// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <map>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Hands out copies of templates and takes them back for the next use. A despawned object is only
// inactive: references to it stay good, its tasks stop, its timed calls run on, and it comes back
// with the state that it had, through OnEnable.
class SpawnPool : public Component {
 public:
  // The pool on the object of that name. A scene that has none gets one.
  static SpawnPool& Named(std::string_view name);

  // The copy is a child of the pool, at a position in the world and with the template's rotation
  // unless one is given. An empty template gives an empty reference.
  Ref<SceneObject> Spawn(const TemplatePtr& original, Vec3 position = Vec3(0),
                         std::optional<float> degrees = {});
  // Harmless for an object that is back already. One that is not this pool's is just deactivated.
  void Despawn(Ref<SceneObject> object);
  bool IsSpawned(const SceneObject& object) const;

 private:
  struct Loan {
    Ref<SceneObject> object;
    TemplatePtr original;
  };

  void OnCreate() override;
  Ref<SceneObject> TakeSpare(const TemplatePtr& original);

  std::vector<Loan> loans_;
  std::map<TemplatePtr, std::deque<Ref<SceneObject>>> spares_;
};
