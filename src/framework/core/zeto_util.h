// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

class UnitInfoForBattle;
struct UnitInfo;

// Small helpers about unit ids, sprite names and the object tree.
struct ZetoUtil {
  static bool IsTowerUnit(int unitId) { return unitId > kLastEnemyId + 1; }
  static bool IsEnemyUnit(int unitId) { return unitId >= kFirstEnemyId && unitId <= kLastEnemyId; }

  // Names in the sheets "Unit/frames" and "Texture/items"; empty for a value that has none.
  static std::string GetUnitTypeSpriteName(int type);
  static std::string GetUnitTypeBIGSpriteName(int type);
  static std::string GetItemIdConvertSpriteName(int id);

  static std::shared_ptr<UnitInfoForBattle> CreateNewUnitInfo(const UnitInfo& info);
  static std::shared_ptr<UnitInfoForBattle> CreateCloneUnitInfo(const UnitInfoForBattle& info);

  static float GetDistanceHorizon(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  // Depth first, starting with the target itself.
  static Ref<SceneObject> GetChildTransformResursive(SceneObject& target, std::string_view name);
  static Ref<SceneObject> GetChildTransformResursiveContains(SceneObject& target,
                                                             std::string_view name);
  static void ChangeLayersRecursively(SceneObject& target, const std::string& layerName);
  // Moves every renderer of the tree to a sorting layer and raises its order.
  static void SetChildsLayerOrder(SceneObject& childTarget, int layer,
                                  const std::string& nameLayer);
  // At least 0.
  static int GetTopPanelDepth(std::string_view targetPanellayer);

  // The effects that every battle loads.
  static std::vector<int> GetDefaultEffectListInGame() { return {20, 45, 9, 14, 27, 25, 3}; }
  static std::vector<std::string> GetGeneralPrefabList();
  static Wait WaitForRealSeconds(float time) { return WaitRealSeconds(time); }

 private:
  static constexpr int kFirstEnemyId = 10001;
  static constexpr int kLastEnemyId = 99999;
};
