// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/prefab_manager.h"

#include "battle/prefabs/battle_asset_paths.h"
#include "battle/prefabs/battle_assets.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"

namespace {

// Hands out templates by id or name, each kept in a cache after its first find. For units,
// missiles and effects it tries the id cache and then the loaded battle set, where "unit_" and 3
// make "unit_3"; this lookup starts no load. The unit screens use the asynchronous way instead,
// which collects callbacks by id during a load, fills the same unit cache and then runs them. As
// the id caches are asked first, they go on giving their old templates after the battle set is
// replaced, until Clear empties them.
TemplatePtr FindLoaded(std::map<int, TemplatePtr>& cache,
                       const std::map<std::string, TemplatePtr>& loaded, const char* prefix,
                       int id) {
  if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;

  const auto found = loaded.find(prefix + std::to_string(id));
  if (found == loaded.end()) return nullptr;
  return cache[id] = found->second;
}

}  // namespace

void PrefabManager::OnAwake() {
  Owner().KeepAcrossScenes();
  // A load ends with its scene, and the next screen must not wait for it.
  Scene::AddLoadListener(*this, [this](int) { callbackAssetLoadedList.clear(); });
}

TemplatePtr PrefabManager::GetGeneralPrefab(const std::string& prefabName) {
  if (generalPrefabList.contains(prefabName)) return generalPrefabList.at(prefabName);

  const TemplatePtr prefab = Resources().LoadTemplate("Prefabs/General/" + prefabName);
  // A missing template is not remembered, so the next request looks for it again.
  if (prefab) generalPrefabList[prefabName] = prefab;
  return prefab;
}

TemplatePtr PrefabManager::GetUnitPrefab(int id) {
  const TemplatePtr unit =
      FindLoaded(unitPrefabList, BattleAssets::Loaded().unitObject_, "unit_", id);
  if (!unit) CLog::Warning("Unit prefab is Null. Unitid : " + std::to_string(id));
  return unit;
}

TemplatePtr PrefabManager::GetMissilePrefab(int id) {
  return FindLoaded(missilePrefabList, BattleAssets::Loaded().missileObject_, "missile_", id);
}

TemplatePtr PrefabManager::GetEffectPrefab(int id) {
  return FindLoaded(effectPrefabList, BattleAssets::Loaded().effectObject_, "effect_", id);
}

void PrefabManager::GetUnitPrefabAsyncLoad(int id, AsyncLoadCallback callback) {
  if (unitPrefabList.contains(id)) return callback({unitPrefabList.at(id)});

  // Must be read before the next line, whose operator[] creates the entry and would make each
  // request look pending.
  const bool pending = callbackAssetLoadedList.contains(id);
  callbackAssetLoadedList[id].push_back(std::move(callback));
  if (pending) return;

  AssetBundleManager::LoadSingleAssetbundle(
      BattleAssetPaths::UnitPrefab(id),
      WhileAlive([this, id](const AssetBundleManager::SingleOutput& output, const std::string&) {
        OnSingleAbLoadCallback(id, output);
      }));
}

void PrefabManager::OnSingleAbLoadCallback(int id, const AssetBundleManager::SingleOutput& output) {
  // Dropped after a failure too, so that the next request tries again.
  const auto waiting = callbackAssetLoadedList.extract(id);
  if (output.empty()) return;

  const TemplatePtr unit = std::dynamic_pointer_cast<Template>(output.begin()->second);
  if (!unit) return;
  unitPrefabList[id] = unit;
  // A scene change may have emptied the list during the load. The unit is cached all the same.
  if (!waiting) return;
  // The list is already out of the map, so a callback may ask for units again without changing
  // what is walked here.
  for (const AsyncLoadCallback& callback : waiting.mapped()) callback({unit});
}

// Leaves the waiting callbacks alone, so a load under way still answers them and puts its unit
// back into the cache.
void PrefabManager::Clear() {
  unitPrefabList.clear();
  missilePrefabList.clear();
  effectPrefabList.clear();
  generalPrefabList.clear();
  Resources().UnloadUnused();
}

void PrefabManager::Bind(Binder& bind) {
  BIND_OPTIONAL(shadowPrefab);
}

REGISTER_COMPONENT(PrefabManager);
