// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_list_in_stage_dlg.h"

#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "units/friends/friend_team_info_panel.h"

// Adds one row per call to a list of friends and lays the grid out again, so rows stand in the
// order of the calls. Each row keeps its FriendInfo, and a tap on it opens that friend's team.
void FriendListInStageDlg::AddFriend(FriendInfoPtr friendInfo, PicturePtr friendPhoto) {
  Instantiate(itemPrefab_, grid_->Owner())
      ->Get<FriendInfoItemInStageDlg>()
      ->SetInfo(std::move(friendInfo), std::move(friendPhoto));
  grid_->Reposition();
}

void FriendListInStageDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(itemPrefab_);
  BIND_FIELD(grid_);
}

void FriendInfoItemInStageDlg::SetInfo(FriendInfoPtr info, PicturePtr photo) {
  frinfo = std::move(info);
  // The parameter has been moved from, so the labels read the member.
  userInfoLabel_->SetPlainText(frinfo->nickname_);
  lvLabel_->SetText(fmt::format("Lv.{}", frinfo->level_));
  userPhotoTex_->picture = std::move(photo);
}

void FriendInfoItemInStageDlg::OnInfoClick() {
  // Needs SetInfo() to have run, since frinfo is used without a null check.
  FriendTeamInfoPanel::Open(frinfo->friendId_, frinfo->nickname_, frinfo->level_);
}

void FriendInfoItemInStageDlg::Bind(Binder& bind) {
  BIND_FIELD(userInfoLabel_);
  BIND_FIELD(lvLabel_);
  BIND_FIELD(userPhotoTex_);
  BIND_METHOD(OnInfoClick);
}

REGISTER_COMPONENT(FriendListInStageDlg);
REGISTER_COMPONENT(FriendInfoItemInStageDlg);
