// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/helpers/helper_row.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/services/video_manager.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_toggle.h"
#include "units/friends/friend_team_info_panel.h"

namespace {

// Draws the common part of a helper row and turns its check box into a choice or a release of the
// helper. Derived rows call Show first, then may set the HelperRestView beside it to usable or
// resting. In the resting state the view takes over the row's look and its tap area, and a
// confirmed video runs the callback that the row supplied.
constexpr Color kRestingGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kMinutesPerHour = 60;

}  // namespace

void HelperRow::Show(IBattleLobbySelectHelperTeam* manager, std::string id,
                     const std::string& nickname, int level, PicturePtr picture) {
  helperTeamManager_ = manager;
  playerId_ = std::move(id);
  level_ = level;
  profileTexture_ = std::move(picture);
  levelLabel_->SetText(FormatText("Lv.{0}", level));
  nameLabel_->SetPlainText(nickname);
  // The picture widget has no bound field and is found by name, so the child must stay called
  // "Texture".
  Owner().FindChild("Texture")->Get<UITexture>()->picture = profileTexture_;
}

void HelperRow::SelectFriend() {
  uiToggle->SetValue(true);
}

void HelperRow::OnCheckBoxClick() {
  // The manager is null until Show has run, and taps before that do nothing.
  if (!helperTeamManager_) return;
  // The toggle already holds its new value here: true means that the row has just been checked.
  if (uiToggle->Value()) {
    Choose();
  } else {
    Release();
  }
}

// Runs with a manager present, as OnCheckBoxClick has checked it. Rows that cost coins override
// this and Release.
void HelperRow::Choose() {
  helperTeamManager_->SetHelperPlayerId(playerId_, profileTexture_);
}

void HelperRow::Release() {
  helperTeamManager_->SetEmptyHelper();
}

void HelperRow::OnInfoClick() {
  FriendTeamInfoPanel::Open(playerId_, nameLabel_->Text(), level_);
}

void HelperRow::Bind(Binder& bind) {
  BIND_FIELD(levelLabel_);
  BIND_FIELD(nameLabel_);
  BIND_FIELD(uiToggle);
  BIND_METHOD(SelectFriend);
  BIND_METHOD(OnCheckBoxClick);
  BIND_METHOD(OnInfoClick);
}

// Writes hours and minutes with two digits: 125 minutes gives 125 / 60 = 2 and 125 % 60 = 5, so
// "02:05". The callback is kept for ConfrimPlayVideo.
void HelperRestView::ShowResting(int remainMinute, std::function<void()> onVideoWatched) {
  onVideoWatched_ = std::move(onVideoWatched);
  remainLabel_->SetText(
      FormatText("{0:D2}:{1:D2}", remainMinute / kMinutesPerHour, remainMinute % kMinutesPerHour));
  ShowState(false);
}

// Sets both directions in full, so a row can go from resting to usable and back without leftovers.
void HelperRestView::ShowState(bool usable) {
  bEnableUse_ = usable;
  Owner().FindDescendant("checkbox_back")->SetActive(usable);
  // Without this a resting helper could still be checked by tapping the row.
  uiToggle->Get<TapArea>()->SetEnabled(usable);
  remainLabel_->Owner().SetActive(!usable);
  playVideo_->SetActive(!usable);
  for (const Ref<UIWidget>& widget : uiDisableList_) widget->tint = usable ? Color() : kRestingGrey;
}

void HelperRestView::OnHelperVideoClick() {
  DialogManager::Instance().AddDialog("ConfirmReUseFriendOmakaseDlg", {},
                                      WhileAlive(&HelperRestView::ConfrimPlayVideo),
                                      Dialog::BLACK_MASK);
}

void HelperRestView::ConfrimPlayVideo(const std::string& buttonId) {
  // Any other button leaves the row resting. Nothing in the view changes here either; the callback
  // has to call ShowUsable.
  if (buttonId == "Playvideo") VideoManager::Instance().PlayVideo(onVideoWatched_);
}

void HelperRestView::Bind(Binder& bind) {
  BIND_FIELD(remainLabel_);
  BIND_FIELD(uiDisableList_);
  BIND_FIELD(playVideo_);
  BIND_FIELD(uiToggle);
  BIND_METHOD(OnHelperVideoClick);
}

REGISTER_COMPONENT(HelperRestView);
