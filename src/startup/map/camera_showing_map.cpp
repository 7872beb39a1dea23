// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/camera_showing_map.h"

#include "battle/stage/camera_controller.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/ad_banner.h"
#include "platform/engine/binder.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_label.h"
#include "startup/map/map_manager.h"
#include "startup/map/photo_frame_manager.h"
#include "startup/map/stages_map_manager.h"

namespace {

// Shows the world map in place of the home widgets and moves its camera from area to area.
// OnShowingMap, OnRevealMap and OnMovingNextStageComplete are the ways in, and each ends in
// ShowMapWidgets. SetMapVector picks the view and stores it in mapIndex, from which the area name
// and the arrows are worked out. When there are no stage icons yet it raises loadStageComplete,
// and Update tries again once they are complete.
void ShowBannerForAWhile() {
  const Ref<AdBanner> adBanner = Scene::FindFirst<AdBanner>();
  if (!adBanner) return;
  adBanner->HideBanner();
  adBanner->ShowBanner();
  adBanner->CountDownShowBannerTime();
}

}  // namespace

// Taken before any Update, as Update writes this zoom back to the camera on each frame that the
// map shows.
void CameraShowingMap::OnAwake() {
  orthographicSize = camera_->orthographicSize;
}

void CameraShowingMap::Start() {
  leftBtn = arrowSet->Child(0)->Child(0);
  rightBtn = arrowSet->Child(0)->Child(1);
  arrowSet->SetActive(false);
  treasureUp->SetActive(false);
  // OnRevealMap and OnMovingNextStageComplete open the map at prevStage_, so a zero is replaced
  // here by the player's current stage.
  int& prevStage = SceneManager::Instance().prevStage_;
  if (prevStage == 0) prevStage = UserInfoManager::Instance().CurrentStage;
}

void CameraShowingMap::Update() {
  if (!isShowingMap) {
    // The icons stay active until they have all been made, and only then are they hidden behind
    // the home widgets.
    if (stageIcon->bCreateComplete()) ShowIcons(false);
    return;
  }
  camera_->orthographicSize = orthographicSize;
  if (!loadStageComplete || !stageIcon->bCreateComplete()) return;
  // Lowered before the call, because SetMapVector raises it again if there are still no icons; the
  // other order would lose that request.
  loadStageComplete = false;
  SetMapVector(stageIcon->CheckNumStage(mapIndex.StageIndex()), mapIndex.IsCenter());
}

void CameraShowingMap::OnShowingMap(int stageIndex, bool isTreasureUp, bool isCenter) {
  ShowBannerForAWhile();
  // Must come before ShowMapWidgets, which names the area from the mapIndex that is set here.
  SetMapVector(stageIndex, isCenter);
  ShowMapWidgets(isTreasureUp);
  DialogManager::Instance().CloseDialog("AreaSelectionPopupPanel", true);
}

void CameraShowingMap::OnRevealMap() {
  // Only notes the stage; the camera moves in a later Update, when the icons have positions to
  // centre on.
  mapIndex = MapIndex(SceneManager::Instance().prevStage_, false);
  loadStageComplete = true;
  ShowMapWidgets(true);
}

void CameraShowingMap::OnMovingNextStageComplete() {
  OnShowingMap(SceneManager::Instance().prevStage_, true, false);
}

void CameraShowingMap::ShowMapWidgets(bool isTreasureUp) {
  isShowingMap = true;
  for (const Ref<SceneObject>& widget : showingAreaDisabledList) widget->SetActive(false);
  ShowIcons(true);
  arrowSet->SetActive(true);
  // A false value leaves the widget as it is and does not hide it.
  if (isTreasureUp) treasureUp->SetActive(true);
  backButton->SetActive(true);
  ShowAreaName(mapIndex.FirstStageOfArea());
}

void CameraShowingMap::ShowIcons(bool show) {
  stageIcon->Owner().SetActive(show);
  photoFrameManager->Owner().SetActive(show);
}

void CameraShowingMap::ShowAreaName(int stage) {
  areaName->SetText(StageStateMaster::GetStagePlaceName(stage, StagesMapManager::kDifficulty));
}

void CameraShowingMap::SetMapVector(int stage, bool center) {
  mapIndex = MapIndex(stage, center);
  const int iconCount = stageIcon->Owner().ChildCount();
  if (iconCount == 0) {
    loadStageComplete = true;
    return;
  }
  const int area = mapIndex.Area();
  // Area() counts from 0 and the camera controller is given areas counted from 1.
  cameraController->UpdateCameraMapStage(area + 1);
  // A centred view needs MapManager to have laid the area already. Otherwise the stage is held
  // within the icons, so stage 12 with 10 icons centres on the tenth, child 9.
  cameraController->CenterCameraInPlayer(
      center ? MapManager::Instance().GetAreaCenterPositionList().at(area)
             : stageIcon->Owner().Child(std::clamp(stage, 1, iconCount) - 1)->Position());
  leftBtn->SetActive(area > 0);
  // The way right opens once the player is past the area: at current stage 5 area 0 has no right
  // arrow, at stage 6 it has.
  rightBtn->SetActive(mapIndex.isCleared() && !IsLastArea());
  // The noted stage has been used by now, so the next reveal opens at the player's current stage.
  // The early return above leaves it untouched.
  SceneManager::Instance().prevStage_ = UserInfoManager::Instance().CurrentStage;
}

bool CameraShowingMap::IsLastArea() const {
  // lastMapArea_ counts from 1, so with 4 areas the last one has index 3.
  return mapIndex.Area() >= ScCommValuse::Get().lastMapArea_ - 1;
}

void CameraShowingMap::OnLeftMapClick() {
  // Lands on the last stage of the area before: from area 2, stages 11 to 15, it goes to stage 10.
  if (mapIndex.Area() > 0) StepTo(mapIndex.FirstStageOfArea() - 1);
}

void CameraShowingMap::OnRightMapClick() {
  // Lands on the first stage of the next area: from area 2 it goes to 11 + 5 = 16.
  if (!IsLastArea()) StepTo(mapIndex.FirstStageOfArea() + mapIndex.StagePerArea());
}

void CameraShowingMap::StepTo(int stage) {
  ShowAreaName(stage);
  SetMapVector(stage, false);
}

void CameraShowingMap::OnBackToHomeScreen() {
  if (const Ref<AdBanner> adBanner = Scene::FindFirst<AdBanner>()) adBanner->HideBanner();
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
}

void CameraShowingMap::Bind(Binder& bind) {
  BIND_FIELD(camera_);
  BIND_FIELD(showingAreaDisabledList);
  BIND_FIELD(arrowSet);
  BIND_FIELD(treasureUp);
  BIND_FIELD(backButton);
  BIND_FIELD(areaName);
  BIND_FIELD(photoFrameManager);
  BIND_FIELD(stageIcon);
  BIND_FIELD(cameraController);
  BIND_METHOD(OnLeftMapClick);
  BIND_METHOD(OnRightMapClick);
  BIND_METHOD(OnBackToHomeScreen);
}

REGISTER_COMPONENT(CameraShowingMap);
