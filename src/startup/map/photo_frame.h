// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class SpriteRenderer;

// A small framed photo that stands above a stage's icon, and can walk along the road.
class PhotoFrame : public Component {
 public:
  enum FrameType { PLAYER_FRAME, FRIEND_FRAME };
  using MoveCallback = std::function<void(PhotoFrame&)>;
  using OnClickCallback = std::function<void(int stageId)>;

  // A higher order stands in front, and the player in front of all.
  void SetData(int stageId, Vec3 position, SpritePtr photo, FrameType type, int order);
  void MoveFrame(std::vector<Vec3> path, float nowPosPercent, float desPosPercent,
                 MoveCallback updateCallback, MoveCallback completeCallback);
  void SetClickCallback(OnClickCallback callback) { onClickCallback_ = std::move(callback); }
  void Bind(Binder& bind) override;

 private:
  static constexpr int BACK_BASE_ORDER = 10;
  static constexpr int PHOTO_BASE_ORDER = 11;
  static constexpr int FRAME_BASE_ORDER = 12;
  static constexpr int PLAYER_ORDER = 100;

  void Update() override;
  void OnMouseUpAsButton();

  MoveCallback moveUpdateCallback_;
  MoveCallback moveCompleteCallback_;
  OnClickCallback onClickCallback_;
  Ref<SpriteRenderer> photoRender_;
  Ref<SpriteRenderer> frameRender_;
  Ref<SpriteRenderer> backFrameRender_;
  std::vector<SpritePtr> frameSprites_;  // by FrameType
  std::vector<Vec3> worldPath_;
  float nowPosPercent_ = 0;
  float desPosPercent_ = 0;
  bool bMoveing_ = false;
  int stageId_ = 0;
};
