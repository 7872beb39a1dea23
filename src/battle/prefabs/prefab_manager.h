// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include "framework/services/asset_bundle_manager.h"

// Hands out the templates of units, missiles and effects by id, and general ones by name. In battle
// the first three come from what the loading scene fetched. A missing template is none.
class PrefabManager : public Singleton<PrefabManager> {
 public:
  using AsyncLoadCallback = std::function<void(const std::vector<TemplatePtr>& units)>;

  // A template below "Prefabs/General/".
  TemplatePtr GetGeneralPrefab(const std::string& prefabName);
  TemplatePtr GetUnitPrefab(int id);
  TemplatePtr GetMissilePrefab(int id);
  TemplatePtr GetEffectPrefab(int id);
  TemplatePtr GetShadowPrefab() const { return shadowPrefab; }

  // For the unit screens: fetches the unit's archive. The callback may run at once, and does not
  // run when the load fails.
  void GetUnitPrefabAsyncLoad(int id, AsyncLoadCallback callback);

  void Clear();

  void Bind(Binder& bind) override;

 private:
  void OnAwake() override;
  void OnSingleAbLoadCallback(int id, const AssetBundleManager::SingleOutput& output);

  TemplatePtr shadowPrefab;
  std::map<int, TemplatePtr> unitPrefabList;
  std::map<int, TemplatePtr> missilePrefabList;
  std::map<int, TemplatePtr> effectPrefabList;
  std::map<std::string, TemplatePtr> generalPrefabList;
  std::map<int, std::vector<AsyncLoadCallback>> callbackAssetLoadedList;
};
