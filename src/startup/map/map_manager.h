// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "framework/services/asset_bundle_manager.h"
#include "platform/engine/singleton.h"

class CameraController;
class UITexture;

// How an area that is laid from tiles is divided.
struct SettingClouds {
  Vec2 rowColumsSetting{3, 6};
};

// Loads one picture for each area and lays them side by side, behind a black cover.
class MapManager : public Singleton<MapManager> {
 public:
  static constexpr float kCameraZ = -10;

  bool IsMapLoadComplete() const { return bMapLoadingCompelte; }
  // The camera position that centres each area.
  const std::vector<Vec3>& GetAreaCenterPositionList() const { return positionList; }

  void LoadImageFromAssetbundle();
  void RequestProcessQueue();
  void MapImageLoad(const AssetBundleManager::SingleOutput& output, const std::string& error);
  void LoadAllAreas();
  void LoadAreaStart(int areaId);
  Ref<SceneObject> CreateImageArea(SpritePtr sprite, std::string name, Vec3 position, int depth);
  void InitCameraLimits();
  Vec2 GetSizeFirstImage() const;

  // An area can also be laid from a sheet of tiles named "COLUMN-ROW", and veiled by a cloud.
  void MapImageLoadComplete(const AssetBundleManager::MultiOutput& output,
                            const std::string& error);
  void LoadArea(int areaId);
  // With index -1 the tile is found by its name.
  Ref<SceneObject> CreateImageArea(const std::vector<SpritePtr>& spriteSheet,
                                   const std::string& name, int indexImage, Vec3 position,
                                   int depth);
  void AddCloudArea(int areaID, bool halfCloud);
  static void AnimationCloudArea(SceneObject& cloudArea, Vec3 position);

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void ContinueQueue();
  void OfferRetry();
  Vec2 PlacedSize(const Sprite& sprite) const;

  Ref<SceneObject> mapsGroup;
  std::vector<int> listAreaId;
  float highestColumn = 0;
  float highestRow = 0;
  SettingClouds settingClouds;
  Ref<CameraController> cameraController;
  Vec2 mapsCorrectionMargin{0.01f, 0.015f};  // between rows, between columns
  float upScaleSprite_ = 0.8f;
  Vec2 sizeImage{0};
  std::map<int, SpritePtr> spriteDic_;
  std::map<int, std::vector<SpritePtr>> spriteSheetDic_;
  std::deque<int> loadAssetbundleQueue;
  Ref<UITexture> blackImage_;
  float fadeValue_ = 1;
  bool bMapLoadingCompelte = false;
  std::vector<Vec3> positionList;
};
