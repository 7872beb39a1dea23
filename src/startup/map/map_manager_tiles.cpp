// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/prefab_manager.h"
#include "pieces/sprite_methods.h"
#include "platform/engine/clog.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"
#include "platform/text/numbers.h"
#include "platform/tween/tween.h"
#include "startup/map/map_manager.h"

namespace {

// Lays an area from a sheet of tiles and can veil it with a slowly swaying cloud.
// MapImageLoadComplete files the tiles under the id at the front of the queue that the single
// pictures also use, then moves the queue on. LoadArea and AddCloudArea read that sheet, so it
// must be stored before either is called.
constexpr float kCloudDrift = 3;
constexpr float kCloudTilt = 10;
constexpr int kShortestDrift = 20;
constexpr int kLongestDrift = 29;

// Each call draws its own time, so a cloud's drift and its tilt need not keep step.
TweenOptions SlowSway() {
  const int seconds = Random::Range(kShortestDrift, kLongestDrift + 1);
  return {.time = static_cast<float>(seconds), .pingPong = true};
}

float UpTo(float reach) {
  return Random::Range(-reach, reach);
}

}  // namespace

void MapManager::MapImageLoadComplete(const AssetBundleManager::MultiOutput& output,
                                      const std::string& error) {
  if (!error.empty()) return CLog::Error("Map Fail - Error : " + error);
  if (output.empty() || output.begin()->second.empty() || loadAssetbundleQueue.empty()) return;

  std::vector<SpritePtr>& sheet = spriteSheetDic_[loadAssetbundleQueue.front()];
  for (const AssetPtr& asset : output.begin()->second) {
    // Assets that are not sprites are left out of the sheet.
    if (const auto tile = std::dynamic_pointer_cast<Sprite>(asset)) sheet.push_back(tile);
  }
  ContinueQueue();
}

void MapManager::LoadArea(int areaId) {
  const auto entry = spriteSheetDic_.find(areaId);
  if (entry == spriteSheetDic_.end() || entry->second.empty()) {
    return CLog::Error("area image is null");
  }
  const std::vector<SpritePtr>& sheet = entry->second;
  // The first tile gives the size for the whole grid, so the tiles are expected to be equal.
  sizeImage = PlacedSize(*sheet.front());
  highestColumn = 0;
  highestRow = 0;

  // The margin holds rows first, so it is swapped here into x and y. Each step is shorter than a
  // tile by this much, which makes neighbours overlap slightly.
  const Vec2 overlap(mapsCorrectionMargin.y, mapsCorrectionMargin.x);
  for (const SpritePtr& tile : sheet) {
    const size_t dash = tile->name.find('-');
    const int column = ParseInt(tile->name.substr(0, dash));
    const int row = ParseInt(tile->name.substr(dash + 1));
    // Names count from 1 and cells from 0: tile "3-2" goes to cell (2, 1), and in area 4 its
    // object is named "Area42-3", row before column.
    const Vec2 cell(column - 1, row - 1);
    CreateImageArea(sheet, tile->name, -1, Vec3(cell * (sizeImage - overlap), 0), -1)
        ->SetName(fmt::format("Area{}{}-{}", areaId, row, column));
    if (cell.x > highestColumn) highestColumn = cell.x - overlap.x;
    if (cell.y > highestRow) highestRow = cell.y - overlap.y;
  }
}

Ref<SceneObject> MapManager::CreateImageArea(const std::vector<SpritePtr>& spriteSheet,
                                             const std::string& name, int indexImage, Vec3 position,
                                             int depth) {
  const int index = indexImage < 0 ? SpriteMethods::GetIndex(spriteSheet, name) : indexImage;
  return CreateImageArea(spriteSheet.at(index), name, position, depth);
}

// Centres a cloud over an area, or over its right half. With tiles of 1 by 1 in 3 rows and 6
// columns, area 2 gets a full cloud at x 12 - (1 + 6) / 2 = 8.5 and a half one at 12 - (1 + 3) / 2
// = 10, both at y 1. The tile size is taken off because tiles are placed by their centres.
void MapManager::AddCloudArea(int areaID, bool halfCloud) {
  const Vec2 tile = PlacedSize(*spriteSheetDic_.at(areaID).at(0));
  const float width = tile.x * settingClouds.rowColumsSetting.y;
  const float height = tile.y * settingClouds.rowColumsSetting.x;
  const float cloudWidth = halfCloud ? width / 2 : width;
  const Vec3 position(width * static_cast<float>(areaID) - (tile.x + cloudWidth) / 2,
                      (height - tile.y) / 2, 1);

  const Ref<SceneObject> cloud =
      InstantiateAt(PrefabManager::Instance().GetGeneralPrefab("cloudArea"), position, mapsGroup);
  // Halves the width alone, on top of whatever scale the template has.
  if (halfCloud) cloud->SetLocalScale(cloud->LocalScale() * Vec3(0.5f, 1, 1));
  AnimationCloudArea(*cloud, position);
}

void MapManager::AnimationCloudArea(SceneObject& cloudArea, Vec3 position) {
  const Vec3 drift{UpTo(kCloudDrift), UpTo(kCloudDrift), 0};
  Tween::MoveTo(cloudArea, position + drift, SlowSway());
  const float tilt = UpTo(kCloudTilt);
  Tween::RotateTo(cloudArea, tilt, SlowSway());
}
