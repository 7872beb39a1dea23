// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/photo_frame.h"

#include "battle/stage/camera_controller.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_path.h"
#include "startup/map/stages_map_manager.h"

namespace {

// Draws one framed photo in its place among the others and walks it along a road. SetData gives it
// its stage, pictures and drawing order. MoveFrame only stores the road and the stretch to cover;
// Update then advances the frame and reports through the two callbacks.
constexpr int kOrdersOfAFrame = 3;
constexpr int kArrowAboveFrame = 2;
constexpr float kPathPerSecond = 0.07f;

}  // namespace

void PhotoFrame::SetData(int stageId, Vec3 position, SpritePtr photo, FrameType type, int order) {
  stageId_ = StagesMapManager::Instance().CheckNumStage(stageId);
  frameRender_->sprite = frameSprites_.at(type);
  photoRender_->sprite = std::move(photo);

  // Each frame takes three sorting orders in a row: a friend of order 0 uses 10 to 12, one of
  // order 1 uses 13 to 15. The player's frame at order 0 uses 110 to 112, with its arrow at 114.
  const int base = (type == PLAYER_FRAME ? PLAYER_ORDER : 0) + kOrdersOfAFrame * order;
  backFrameRender_->sortingOrder = base + BACK_BASE_ORDER;
  photoRender_->sortingOrder = base + PHOTO_BASE_ORDER;
  frameRender_->sortingOrder = base + FRAME_BASE_ORDER;
  Owner().SetPosition(position);

  const Ref<SceneObject> arrow = Owner().FindChild("arrow");
  arrow->Get<SpriteRenderer>()->sortingOrder = frameRender_->sortingOrder + kArrowAboveFrame;
  arrow->SetActive(type == PLAYER_FRAME);
}

void PhotoFrame::MoveFrame(std::vector<Vec3> path, float nowPosPercent, float desPosPercent,
                           MoveCallback updateCallback, MoveCallback completeCallback) {
  worldPath_ = std::move(path);
  nowPosPercent_ = nowPosPercent;
  desPosPercent_ = desPosPercent;
  moveUpdateCallback_ = std::move(updateCallback);
  moveCompleteCallback_ = std::move(completeCallback);
  bMoveing_ = true;
}

void PhotoFrame::Update() {
  if (!bMoveing_) return;
  // Positions are fractions of the road, so going from 0.2 to 0.4 takes just under three seconds.
  nowPosPercent_ += Time::Delta() * kPathPerSecond;
  // The step that passes the destination does not move the frame, which rests at its last point
  // before it. The flag is already down then, so completion is reported once.
  bMoveing_ = nowPosPercent_ <= desPosPercent_;
  if (bMoveing_) PutOnPath(Owner(), worldPath_, nowPosPercent_);
  const MoveCallback& callback = bMoveing_ ? moveUpdateCallback_ : moveCompleteCallback_;
  if (callback) callback(*this);
}

void PhotoFrame::OnMouseUpAsButton() {
  CLog::Log("PhotoFrame");
  // A click counts only while stopForceMovement_ is set, as TouchPanelController does while its
  // panel is pressed.
  if (CameraController::OfScene().stopForceMovement_ && onClickCallback_)
    onClickCallback_(stageId_);
}

void PhotoFrame::Bind(Binder& bind) {
  BIND_FIELD(photoRender_);
  BIND_FIELD(frameRender_);
  BIND_FIELD(backFrameRender_);
  BIND_FIELD(frameSprites_);
  BIND_METHOD(OnMouseUpAsButton);
}

REGISTER_COMPONENT(PhotoFrame);
