// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/photo_frame_manager.h"

#include "battle/stage/camera_controller.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/image_effecter.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"
#include "startup/map/camera_showing_map.h"
#include "startup/map/map_paths.h"
#include "startup/map/photo_frame.h"
#include "startup/map/stage_icon_controller.h"
#include "startup/map/stages_map_manager.h"
#include "units/friends/friend_list_in_stage_dlg.h"

namespace {

// Stands framed photos of the player and of friends beside the stage icons, and walks the player's
// frame on after progress. CreatePhotoFrames starts it all and needs the icons in place, since the
// frames are positioned from them. The stage where the player's frame last stood is kept in
// GlobalSceneDataManager; when it is behind the current stage, the frame starts there and moves.
// The camera follows that walk, and CameraShowingMap takes over at its end.
constexpr Vec2 kBesideIcon{0.35f, 0.75f};
constexpr float kFrameZ = -1;
constexpr float kFriendStep = 0.1f;
constexpr int kMostFriendsAtAStage = 4;

SpritePtr MakePhoto(const PicturePtr& source) {
  // Without a source there is no photo, and CreatePhotoFrame then refuses to make a frame.
  if (!source) return nullptr;
  const int pixels = PhotoFrameManager::PHOTO_SIZE * kPixelsPerUnit;
  // ResizeNearest changes the picture it is called on, so it works on a copy and leaves the source
  // at its own size.
  const PicturePtr photo = ImageEffecter::CopyTexture(*source);
  photo->ResizeNearest(pixels, pixels);
  return Sprite::Whole(photo);
}

PicturePtr MyPicture() {
  const FacebookManager& social = FacebookManager::Instance();
  if (social.IsLogin()) return social.GetMyFacebookInfo()->photo_;
  return UnitPhoto::GetProfilePhoto(UserInfoManager::Instance().ProfileUnitId);
}

}  // namespace

void PhotoFrameManager::CreatePhotoFrames() {
  const int currentStage = UserInfoManager::Instance().CurrentStage;
  // A reference, so the assignments below change the shared value. A zero becomes the current
  // stage, which means no walk.
  int& myOldStageId = GlobalSceneDataManager::Instance().myOldCurrentStageId;
  if (myOldStageId == 0) myOldStageId = currentStage;
  // Made at the old stage, so that the walk has its starting point: with old stage 7 and current
  // stage 8 the frame appears at 7.
  myPhotoFrame_ = CreatePhotoFrame(myOldStageId, MakePhoto(MyPicture()), true);
  if (!myPhotoFrame_) return CLog::Error("MyPhotoFrame Null");

  if (SceneManager::Instance().prevStage_ == 0) MoveFrameUpdate(*myPhotoFrame_);
  CreateFriendFrames();
  if (myOldStageId >= currentStage) return;

  // A road shorter than the stage list has no icon for the stage left behind.
  if (const auto left = StagesMapManager::Instance().GetStageMap(myOldStageId)) {
    left->PlayCompleteStageEffect();
  }
  MoveToNextStage(*myPhotoFrame_, myOldStageId);
  // Recorded after the walk has been given its start, so that the same progress is not walked
  // again next time.
  myOldStageId = currentStage;
}

void PhotoFrameManager::CreateFriendFrames() {
  const UserInfoManager& user = UserInfoManager::Instance();
  for (const FriendInfoPtr& info : user.GetFriendList()) {
    // Friends past the last stage are passed over quietly, where CreatePhotoFrame would log an
    // error.
    if (info->stageId_ > ScCommValuse::Get().lastStage_) continue;
    if (!CreatePhotoFrame(info->stageId_, MakePhoto(user.GetFriendPhoto(info->friendId_)), false)) {
      CLog::Error("FriendPhotoFrame Null");
    }
  }
}

Ref<PhotoFrame> PhotoFrameManager::CreatePhotoFrame(int stageId, SpritePtr photo, bool isMe) {
  if (stageId <= 0 || stageId > ScCommValuse::Get().lastStage_ || !photo) {
    CLog::Error(fmt::format("Create Photo Frame Failed! stageId : {}, isMe : {}", stageId,
                            isMe ? "True" : "False"));
    return {};
  }
  // Counted only after the checks above, so a friend without a photo takes up no place. The value
  // before the increment is the order, which makes the first friend 0 and the fifth 4, one too
  // many.
  const int order = isMe ? 0 : friendCountInStage_[stageId]++;
  if (order >= kMostFriendsAtAStage) {
    CLog::Log(fmt::format("Over Same Stage : stageId : {}", stageId));
    return {};
  }

  const Vec3 icon = StagesMapManager::Instance().GetPositionStage(stageId);
  // The player stands 0.35 to the left of the icon. Friends stand to the right, each 0.1 further
  // out: 0.35, 0.45, 0.55 and 0.65.
  const float aside =
      isMe ? -kBesideIcon.x : kBesideIcon.x + kFriendStep * static_cast<float>(order);
  const Ref<PhotoFrame> frame = Instantiate(photoFramePrefab_, Owner())->Get<PhotoFrame>();
  frame->SetData(stageId, {icon.x + aside, icon.y + kBesideIcon.y, kFrameZ}, std::move(photo),
                 isMe ? PhotoFrame::PLAYER_FRAME : PhotoFrame::FRIEND_FRAME, order);
  frame->Owner().SetName(isMe ? "MyFrame" : "FriendFrame");
  // The player's own frame gets no click callback, so clicking it opens nothing.
  if (!isMe) frame->SetClickCallback(WhileAlive(&PhotoFrameManager::OnClickPhotoFrame));
  return frame;
}

void PhotoFrameManager::MoveToNextStage(PhotoFrame& frame, int nowStage) {
  const StagesMapManager& stages = StagesMapManager::Instance();
  // The road is the one that leads to the next stage. When no world is found the frame stays put,
  // and no completion is reported.
  const int world = stages.SearchWorld(nowStage + 1);
  if (world == 0) return;

  // The frame stands beside its icon, not on it. Shifting every node by the same offset keeps that
  // distance along the road and avoids a jump at the start.
  const Vec2 offset = frame.Owner().Position() - stages.GetPositionStage(nowStage);
  std::vector<Vec3> path = MapPaths::Nodes(world);
  for (Vec3& node : path) node += Vec3(offset, 0);
  frame.MoveFrame(std::move(path), stages.GetPercentagePath(world, nowStage),
                  stages.GetPercentagePath(world, nowStage + 1),
                  WhileAlive(&PhotoFrameManager::MoveFrameUpdate),
                  WhileAlive(&PhotoFrameManager::MoveFrameComplete));
}

void PhotoFrameManager::OnClickPhotoFrame(int stageId) {
  const auto dialog = DialogManager::Instance().AddDialog<FriendListInStageDlg>(
      "FriendListInStageDlg", fmt::format("Stage {}", stageId), {}, Dialog::BLACK_MASK);
  const UserInfoManager& user = UserInfoManager::Instance();
  // Lists all friends at the stage, including those beyond the four that have frames.
  for (const FriendInfoPtr& info : user.GetFriendList()) {
    if (info->stageId_ == stageId) dialog->AddFriend(info, user.GetFriendPhoto(info->friendId_));
  }
}

void PhotoFrameManager::MoveFrameUpdate(PhotoFrame& frame) {
  // Only the player's frame steers the camera. The comparison also ensures that myPhotoFrame_ is
  // set before its position is read.
  if (myPhotoFrame_ == &frame) cameraController_->CenterCameraInPlayer(GetMyPhotoFramePosition());
}

void PhotoFrameManager::MoveFrameComplete(PhotoFrame& frame) {
  // The map then opens at prevStage_, with its arrows and area name.
  if (myPhotoFrame_ == &frame) CameraShowingMap::Instance().OnMovingNextStageComplete();
}

Vec3 PhotoFrameManager::GetMyPhotoFramePosition() const {
  return myPhotoFrame_->Owner().Position();
}

void PhotoFrameManager::Bind(Binder& bind) {
  BIND_FIELD(cameraController_);
  BIND_FIELD(photoFramePrefab_);
}

REGISTER_COMPONENT(PhotoFrameManager);
