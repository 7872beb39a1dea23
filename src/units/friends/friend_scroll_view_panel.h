// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/friend_info.h"
#include "units/friends/player_row.h"

class UIGrid;

// The friend list: players in the order added, then the built-in friends by level.
class FriendScrollViewPanel : public Component {
 public:
  void InitFriendScrollView();
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override { InitFriendScrollView(); }
  void AddRow(const FriendInfoPtr& info);

  Ref<UIGrid> uiGrid_;
  TemplatePtr friendScrollItem;
  Ref<SceneObject> friendPanel_;
  Ref<SceneObject> noFriendPanel_;
};

// One friend of that list, with the button that ends the friendship.
class FriendSceneFriendScrollItem : public PlayerRow {
 public:
  void InitItem(FriendInfoPtr info, PicturePtr texture);
  const FriendInfoPtr& GetFriendInfo() const { return friendInfo_; }
  void OnShowInfo();
  void OnWakareruClick();
  void Bind(Binder& bind) override;

 private:
  void DeleteFriendMsgBoxCallback(const std::string& buttonId);

  FriendInfoPtr friendInfo_;
};
