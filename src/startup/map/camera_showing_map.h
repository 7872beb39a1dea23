// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/singleton.h"
#include "startup/map/map_index.h"

class Camera;
class CameraController;
class PhotoFrameManager;
class StagesMapManager;
class UILabel;

// Brings the world map out from behind the home widgets and steps between its areas. The way back
// is to load the lobby again. It must start before LobbyMainPanel, which may reveal the map.
class CameraShowingMap : public Singleton<CameraShowingMap> {
 public:
  void OnShowingMap(int stageIndex, bool isTreasureUp, bool isCenter);
  // At the stage last visited, as soon as the icons exist.
  void OnRevealMap();
  void OnMovingNextStageComplete();
  void SetMapVector(int stage, bool center);

  void OnLeftMapClick();
  void OnRightMapClick();
  void OnBackToHomeScreen();

  void Bind(Binder& bind) override;

 private:
  void OnAwake() override;
  void Start() override;
  void Update() override;
  void ShowMapWidgets(bool isTreasureUp);
  void ShowIcons(bool show);
  void ShowAreaName(int stage);
  void StepTo(int stage);
  bool IsLastArea() const;

  Ref<Camera> camera_;  // the map's camera, whose zoom it keeps while the map shows
  std::vector<Ref<SceneObject>> showingAreaDisabledList;
  Ref<SceneObject> arrowSet;
  Ref<SceneObject> treasureUp;
  Ref<SceneObject> backButton;
  Ref<UILabel> areaName;
  Ref<PhotoFrameManager> photoFrameManager;
  Ref<StagesMapManager> stageIcon;
  MapIndex mapIndex{1, false};
  Ref<CameraController> cameraController;
  Ref<SceneObject> leftBtn;
  Ref<SceneObject> rightBtn;
  float orthographicSize = 2.5f;
  bool isShowingMap = false;
  bool loadStageComplete = false;  // the camera waits for the icons
};
