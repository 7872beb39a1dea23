// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/stage/camera_controller.h"

#include <glm/geometric.hpp>

#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_pointer.h"

namespace {

constexpr float kMoveGlideSeconds = 0.5f;
constexpr float kSizeGlideSeconds = 0.3f;
constexpr float kZoomPerWheelStep = 0.4f;
constexpr float kShortestDrift = 0.1f;
constexpr float kStrongestDrag = 5;
// Below this a size counts as the largest, which a glide or the wheel reaches only nearly.
constexpr float kSizeSlack = 0.001f;

}  // namespace

CameraController& CameraController::OfScene() {
  return *Scene::Find("CameraController")->Get<CameraController>();
}

void CameraController::InitCamera(float minX, float maxX) {
  limitMinX_ = minX;
  limitMaxX_ = maxX;
  InitGeneralCameraParams();
  bSettingComplete = true;
}

void CameraController::InitCameraMapStage(float minX, float maxX, float minY, float maxY,
                                          Vec2 areaSize) {
  limitMinY_ = minY;
  limitMaxY_ = maxY;
  areaSize_ = areaSize;
  InitCamera(minX, maxX);
  AdjustSizeAreaMapStage();
}

void CameraController::UpdateCameraMapStage(int areaId) {
  const float middle = areaSize_.x * static_cast<float>(areaId);
  limitMinX_ = middle - areaSize_.x / 2;
  limitMaxX_ = middle + areaSize_.x / 2;
}

void CameraController::CenterCameraInPlayer(Vec3 positionPlayer) {
  targetCamera_->Owner().SetPosition(Vec2(positionPlayer));
  mapAim_ = Vec2(positionPlayer);
  if (!bSettingComplete) return;
  AdjustSizeArea();
  AdjustSizeAreaMapStage();
}

void CameraController::InitGeneralCameraParams() {
  screenSize_ = Screen::Size();
  InitMaxZoomSize();
  alignWorldPosY_ = GroundLine();
  AdjustSizeArea();
  UpdateParticleCamera();
  bCameraSettingComplete = true;
}

void CameraController::InitMaxZoomSize() {
  const Vec2 viewAtSizeOne = targetCamera_->View().Size() / targetCamera_->orthographicSize;
  const float spanX = std::abs(limitMaxX_ - limitMinX_);
  const float spanY = std::abs(limitMaxY_ - limitMinY_);
  const bool byWidth = !mapStageCamera_ || spanX < spanY;
  cameraZoomSizeMax_ = byWidth ? spanX / viewAtSizeOne.x : spanY / viewAtSizeOne.y;
}

float CameraController::HalfWidth() const {
  return targetCamera_->View().width / 2;
}

float CameraController::GroundLine() const {
  return targetCamera_->ViewportToWorldPoint({0, LOWERPOSITIONRATE}).y;
}

void CameraController::MoveBy(Vec2 step) {
  SceneObject& camera = targetCamera_->Owner();
  camera.SetPosition(Vec2(camera.Position()) + step);
}

void CameraController::AdjustSizeArea() {
  MoveBy({std::max(0.0f, limitMinX_ - targetCamera_->View().x), 0});
  MoveBy({std::min(0.0f, limitMaxX_ - targetCamera_->View().Right()), 0});
}

void CameraController::AdjustSizeAreaMapStage() {
  MoveBy({0, std::max(0.0f, limitMinY_ - targetCamera_->View().y)});
  MoveBy({0, std::min(0.0f, limitMaxY_ - targetCamera_->View().Top())});
}

void CameraController::KeepInLimits() {
  AdjustSizeArea();
  if (mapStageCamera_) AdjustSizeAreaMapStage();
}

void CameraController::UpdateParticleCamera() {
  if (!particleCamera_) return;
  particleCamera_->orthographicSize = targetCamera_->orthographicSize;
  particleCamera_->Owner().SetPosition(targetCamera_->Owner().Position());
}

// A resize is followed even while the camera may not move, so that the view that it comes back
// to fits the window as it is then.
void CameraController::Update() {
  if (!bCameraSettingComplete) return;
  if (Screen::Size() != screenSize_) FollowResize();
  if (!allowMovement_) return;
  if (stopForceMovement_) {
    InputUpdate();
  } else {
    Drift();
  }
}

// A window that changes its shape must not show what lies beyond the limits. The map centres
// again on what it was set to centre on; the lane is fitted anew as a battle that started at this
// size would be.
void CameraController::FollowResize() {
  const float share = LaneShare();
  const bool wholeLane = targetCamera_->orthographicSize >= cameraZoomSizeMax_ - kSizeSlack;
  screenSize_ = Screen::Size();
  InitMaxZoomSize();
  if (!mapStageCamera_) FitLane(share, wholeLane);
  if (mapStageCamera_ && mapAim_) targetCamera_->Owner().SetPosition(*mapAim_);
  KeepInLimits();
  UpdateParticleCamera();
}

// How far along its way from the left end (0) to the right end (1) the view was before the window
// changed its shape.
float CameraController::LaneShare() const {
  const Rect view = targetCamera_->View();
  const float width = view.height * screenSize_.x / std::max(1.0f, screenSize_.y);
  const float way = limitMaxX_ - limitMinX_ - width;
  if (way <= 0) return 0;
  return std::clamp((view.Center().x - width / 2 - limitMinX_) / way, 0.0f, 1.0f);
}

// A view that showed the whole lane shows it still, and one at an end stays at that end, so that
// neither tower slips out of sight. The height of the view does not depend on the window's width,
// so the camera keeps its height: a zoom-out glide lets the ground line sink for a while, and the
// glide back finds it where it started. Only a view whose ground line was on its line, and whose
// size the new shape caps, is brought back to that line, as the wheel would.
void CameraController::FitLane(float share, bool wholeLane) {
  float& size = targetCamera_->orthographicSize;
  const bool onGroundLine = std::abs(GroundLine() - alignWorldPosY_) < kSizeSlack;
  if (wholeLane || size > cameraZoomSizeMax_) size = cameraZoomSizeMax_;
  if (onGroundLine) MoveBy({0, alignWorldPosY_ - GroundLine()});
  const float way = std::max(0.0f, limitMaxX_ - limitMinX_ - targetCamera_->View().width);
  MoveBy({limitMinX_ + way * share - targetCamera_->View().x, 0});
}

void CameraController::Drift() {
  const Vec2 step = dragVector * Time::Delta() * dragAmount * dragAccelerationAmount;
  MoveBy(step);
  KeepInLimits();
  if (step != Vec2(0)) mapAim_ = Vec2(targetCamera_->Owner().Position());
  if (!bDragDeceleration) return;
  const float strength = std::clamp(glm::length(dragVector), 1.0f, kStrongestDrag);
  dragAmount = std::max(0.0f, dragAmount - Time::Delta() * (kStrongestDrag - strength));
}

void CameraController::InputUpdate() {
  const bool touches = Input::IsPointerDown() || Input::WasPointerReleased();
  const bool zooms = Input::WheelSteps() != 0 && !IsInterface(UIPointer::Hovered());
  if (!touches && !zooms) return;

  const Vec2 before = targetCamera_->Owner().Position();
  const Vec2 pointer = Input::PointerPosition();
  if (zooms) {
    Zoom(targetCamera_->ScreenToWorldPoint(pointer), Input::WheelSteps() * kZoomPerWheelStep);
  }
  const bool pans = Input::IsPointerDown() && !Input::WasPointerPressed();
  if (pans && !IsInterface(UIPointer::Pressed())) MoveCameraTouch(pointer);
  oldPosition_ = pointer;

  dragVector = Vec2(targetCamera_->Owner().Position()) - before;
  if (!touches || glm::length(dragVector) < kShortestDrift) dragVector = Vec2(0);
  if (!mapStageCamera_) dragVector.y = 0;
  dragAmount = 1;
}

// A panel that lets touches through, as over the map, counts as the world.
bool CameraController::IsInterface(const Ref<SceneObject>& object) const {
  if (!object || targetCamera_->Shows(object->Layer())) return false;
  const Ref<Collider> collider = object->Get<Collider>();
  return !collider || !collider->passThrough;
}

void CameraController::MoveCameraTouch(Vec2 touchPosition) {
  const Vec2 step = (oldPosition_ - touchPosition) / Screen::Size() * targetCamera_->View().Size();
  MoveBy({step.x, mapStageCamera_ ? step.y : 0});
  KeepInLimits();
  mapAim_ = Vec2(targetCamera_->Owner().Position());
  UpdateParticleCamera();
}

void CameraController::Zoom(Vec2 zoomTowards, float delta) {
  float& size = targetCamera_->orthographicSize;
  if (delta > 0 && size <= cameraZoomSizeMin_) return;

  MoveBy((zoomTowards - Vec2(targetCamera_->Owner().Position())) * (delta / size));
  size = std::min(std::max(size - delta, cameraZoomSizeMin_), cameraZoomSizeMax_);
  if (!mapStageCamera_) MoveBy({0, alignWorldPosY_ - GroundLine()});
  KeepInLimits();
  mapAim_ = Vec2(targetCamera_->Owner().Position());
  UpdateParticleCamera();
}

void CameraController::FocusTowerLeft(OnFocusMoveCallback callback) {
  GlideTo([this] { return limitMinX_ + HalfWidth(); }, std::move(callback));
}

void CameraController::FocusTowerRight(OnFocusMoveCallback callback) {
  GlideTo([this] { return limitMaxX_ - HalfWidth(); }, std::move(callback));
}

void CameraController::FocusPlayerUnit(Vec3 positionPlayer) {
  GlideTo(
      [this, x = positionPlayer.x] {
        return std::min(std::max(x, limitMinX_ + HalfWidth()), limitMaxX_ - HalfWidth());
      },
      {});
}

void CameraController::FocusStageAll(OnFocusMoveCallback callback) {
  oldCameraSize = targetCamera_->orthographicSize;
  GlideSizeTo([this] { return cameraZoomSizeMax_; }, std::move(callback));
}

// A window made wider on the way may have made the size to return to larger than the whole lane.
void CameraController::FocusStageAllRevert(OnFocusMoveCallback callback) {
  GlideSizeTo([this] { return std::min(oldCameraSize, cameraZoomSizeMax_); }, std::move(callback));
}

// The end of a glide is asked for at every step, since the window may change its shape on the
// way, and the glide moves only across, so that a resize that sets the camera's height is kept. A
// later glide has replaced the move of an earlier one.
void CameraController::GlideTo(std::function<float()> target, OnFocusMoveCallback callback) {
  const float from = targetCamera_->Owner().Position().x;
  const auto step = [this, from, glide = ++moveGlides_,
                     target = std::move(target)](float progress) {
    if (glide != moveGlides_) return;
    MoveBy({Mix(from, target(), progress) - targetCamera_->Owner().Position().x, 0});
    UpdateParticleCamera();
  };
  RunGlide(kMoveGlideSeconds, step, std::move(callback));
}

void CameraController::GlideSizeTo(std::function<float()> target, OnFocusMoveCallback callback) {
  const float from = targetCamera_->orthographicSize;
  AdjustSizeArea();
  const auto step = [this, from, target = std::move(target)](float progress) {
    OnZoomOutUpdate(Mix(from, target(), progress));
  };
  RunGlide(kSizeGlideSeconds, step, std::move(callback));
}

void CameraController::OnZoomOutUpdate(float size) {
  targetCamera_->orthographicSize = size;
  AdjustSizeArea();
  UpdateParticleCamera();
}

// A value tween carries the callback, because a later move replaces an earlier one unfinished.
void CameraController::RunGlide(float seconds, std::function<void(float)> onUpdate,
                                OnFocusMoveCallback callback) {
  stopForceMovement_ = false;
  ++runningGlides_;
  const auto complete = [this, callback] { FocusComplete(callback); };
  Tween::ValueTo(Owner(), 0, 1, std::move(onUpdate),
                 {.time = seconds, .unscaled = true, .onComplete = complete});
}

void CameraController::FocusComplete(const OnFocusMoveCallback& callback) {
  stopForceMovement_ = --runningGlides_ == 0;
  oldPosition_ = Input::PointerPosition();
  if (callback) callback();
}

void CameraController::Bind(Binder& bind) {
  BIND_FIELD(allowMovement_);
  BIND_FIELD(stopForceMovement_);
  BIND_FIELD(targetCamera_);
  BIND_OPTIONAL(particleCamera_);
  BIND_FIELD(mapStageCamera_);
  BIND_FIELD(cameraZoomSizeMin_);
  BIND_FIELD(bDragDeceleration);
  BIND_FIELD(dragAccelerationAmount);
}

REGISTER_COMPONENT(CameraController);
