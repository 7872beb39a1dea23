// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/component.h"

class Camera;

// Moves a camera over a bounded world: it follows drags, zooms with the wheel and glides on
// request. In battle it keeps the ground line in place; on the map it also moves up and down.
class CameraController : public Component {
 public:
  using OnFocusMoveCallback = std::function<void()>;

  // The one on the object "CameraController".
  static CameraController& OfScene();

  void InitCamera(float minX, float maxX);
  void InitCameraMapStage(float minX, float maxX, float minY, float maxY, Vec2 areaSize);
  void UpdateCameraMapStage(int areaId);
  void CenterCameraInPlayer(Vec3 positionPlayer);
  void InitGeneralCameraParams();

  // Glides run on real time. Each calls its own callback exactly once, whatever glide follows it.
  void FocusTowerLeft(OnFocusMoveCallback callback);
  void FocusTowerRight(OnFocusMoveCallback callback);
  void FocusPlayerUnit(Vec3 positionPlayer);
  void FocusStageAll(OnFocusMoveCallback callback);
  void FocusStageAllRevert(OnFocusMoveCallback callback);

  void Bind(Binder& bind) override;

  bool allowMovement_ = true;
  bool stopForceMovement_ = false;  // true while it follows the player's input, false in a glide
  Ref<Camera> targetCamera_;

 private:
  static constexpr float LOWERPOSITIONRATE = 0.25f;

  void Update() override;
  void FollowResize();
  float LaneShare() const;
  void FitLane(float share, bool wholeLane);
  void InitMaxZoomSize();
  float HalfWidth() const;
  float GroundLine() const;
  void MoveBy(Vec2 step);
  void AdjustSizeArea();
  void AdjustSizeAreaMapStage();
  void KeepInLimits();
  void UpdateParticleCamera();

  void Drift();
  void InputUpdate();
  bool IsInterface(const Ref<SceneObject>& object) const;
  void MoveCameraTouch(Vec2 touchPosition);
  void Zoom(Vec2 zoomTowards, float delta);

  void GlideTo(std::function<float()> target, OnFocusMoveCallback callback);
  void GlideSizeTo(std::function<float()> target, OnFocusMoveCallback callback);
  void OnZoomOutUpdate(float size);
  void RunGlide(float seconds, std::function<void(float)> onUpdate, OnFocusMoveCallback callback);
  void FocusComplete(const OnFocusMoveCallback& callback);

  Ref<Camera> particleCamera_;
  bool mapStageCamera_ = false;
  float cameraZoomSizeMin_ = 2;
  float cameraZoomSizeMax_ = 0;
  float limitMinX_ = 0;
  float limitMaxX_ = 0;
  float limitMinY_ = 0;
  float limitMaxY_ = 0;
  Vec2 oldPosition_{0};
  float alignWorldPosY_ = 0;
  bool bCameraSettingComplete = false;
  float dragAmount = 0;
  Vec2 dragVector{0};
  bool bDragDeceleration = false;
  float dragAccelerationAmount = 10;
  float oldCameraSize = 5;
  Vec2 areaSize_{0};
  bool bSettingComplete = false;
  int runningGlides_ = 0;
  int moveGlides_ = 0;  // started so far
  Vec2 screenSize_{0};  // as it was measured last
  // Where the map was last set to centre, or where the player left it, before its limits moved it;
  // a window of another shape centres there again, as a map opened at that shape would.
  std::optional<Vec2> mapAim_;
};
