// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pool/spawn_pool.h"

#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"

namespace {

// Keeps despawned objects for reuse, sorted by the template that they were made from. Spawn takes
// a spare or makes a copy and notes it as a loan; Despawn finds the loan, which names the
// template, and puts the object back among its spares. Pools enter themselves in a shared list in
// OnCreate, where Named looks first.
struct KnownPools {
  std::vector<Ref<SpawnPool>> list;
};

}  // namespace

SpawnPool& SpawnPool::Named(std::string_view name) {
  for (const Ref<SpawnPool>& pool : PerRun<KnownPools>().list) {
    if (pool && pool->Owner().Name() == name) return *pool;
  }
  // The scene's own pool may not have woken yet.
  Ref<SceneObject> object = Scene::Find(name);
  if (!object) object = SceneObject::Create(std::string(name));
  return *object->GetOrAdd<SpawnPool>();
}

void SpawnPool::OnCreate() {
  auto& pools = PerRun<KnownPools>().list;
  std::erase(pools, Ref<SpawnPool>());
  pools.emplace_back(this);
}

Ref<SceneObject> SpawnPool::Spawn(const TemplatePtr& original, Vec3 position,
                                  std::optional<float> degrees) {
  if (!original) return {};
  Ref<SceneObject> object = TakeSpare(original);
  if (!object) object = InstantiateInactive(original, Owner());

  object->SetParent(Owner());
  object->SetPosition(position);
  object->SetLocalAngles(degrees ? Vec3(0, 0, *degrees) : original->Root().LocalAngles());
  // Loans whose object is gone never reach Despawn, so they are dropped here.
  std::erase_if(loans_, [](const Loan& loan) { return !loan.object; });
  loans_.push_back({object, original});
  // Activation comes last, so that OnEnable finds the object in its place and IsSpawned already
  // true.
  object->SetActive(true);
  return object;
}

Ref<SceneObject> SpawnPool::TakeSpare(const TemplatePtr& original) {
  std::deque<Ref<SceneObject>>& spares = spares_[original];
  while (!spares.empty()) {
    const Ref<SceneObject> spare = spares.front();
    spares.pop_front();
    // Spares may have been destroyed while they waited; those are discarded and the next oldest is
    // tried.
    if (spare && !spare->IsDoomed()) return spare;
  }
  return {};
}

void SpawnPool::Despawn(Ref<SceneObject> object) {
  if (!object) return;
  // Removing the loan keeps a second Despawn from queueing the object twice, which would hand it
  // to two callers.
  if (const auto loan = std::ranges::find(loans_, object, &Loan::object); loan != loans_.end()) {
    spares_[loan->original].push_back(object);
    loans_.erase(loan);
  }
  object->SetActive(false);
}

bool SpawnPool::IsSpawned(const SceneObject& object) const {
  return std::ranges::any_of(loans_, [&](const Loan& loan) { return loan.object == &object; });
}

REGISTER_COMPONENT(SpawnPool);
