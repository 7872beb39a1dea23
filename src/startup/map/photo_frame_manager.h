// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class CameraController;
class PhotoFrame;

// Stands the photos of the player and the friends on the map, and walks the player's on after a
// win.
class PhotoFrameManager : public Component {
 public:
  static constexpr int PHOTO_SIZE = 48;

  void CreatePhotoFrames();
  // None without a photo, for a stage that does not exist and for the fifth friend at a stage.
  Ref<PhotoFrame> CreatePhotoFrame(int stageId, SpritePtr photo, bool isMe);
  void MoveToNextStage(PhotoFrame& frame, int nowStage);
  void OnClickPhotoFrame(int stageId);
  void MoveFrameUpdate(PhotoFrame& frame);
  void MoveFrameComplete(PhotoFrame& frame);
  Vec3 GetMyPhotoFramePosition() const;
  void Bind(Binder& bind) override;

 private:
  void CreateFriendFrames();

  Ref<CameraController> cameraController_;
  TemplatePtr photoFramePrefab_;
  Ref<PhotoFrame> myPhotoFrame_;
  std::map<int, int> friendCountInStage_;
};
