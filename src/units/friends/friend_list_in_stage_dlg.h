// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/player/friend_info.h"
#include "platform/engine/asset.h"

class UIGrid;
class UITexture;

// Lists the friends who have reached one stage.
class FriendListInStageDlg : public DialogBase {
 public:
  void AddFriend(FriendInfoPtr friendInfo, PicturePtr friendPhoto);
  void Bind(Binder& bind) override;

 private:
  TemplatePtr itemPrefab_;
  Ref<UIGrid> grid_;
};

// One row of that list. A tap shows the friend's team.
class FriendInfoItemInStageDlg : public Component {
 public:
  void SetInfo(FriendInfoPtr info, PicturePtr photo);
  void OnInfoClick();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> userInfoLabel_;
  Ref<UILabel> lvLabel_;
  Ref<UITexture> userPhotoTex_;
  FriendInfoPtr frinfo;
};
