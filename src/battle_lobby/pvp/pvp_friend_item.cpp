// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/pvp/pvp_friend_item.h"

#include "battle_lobby/pvp/pvp_battle_lobby_scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_toggle.h"
#include "units/friends/friend_team_info_panel.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

}  // namespace

void PvpFriendItem::InitItem(std::string id, const std::string& nick, int level, PicturePtr picture,
                             int remainTime) {
  playerId_ = std::move(id);
  level_ = level;
  profileTexture_ = std::move(picture);
  remaintime = remainTime;
  levelLabel_->SetText(FormatText("Lv.{0}", level));
  nameLabel_->SetPlainText(nick);
  Owner().FindChild("Texture")->Get<UITexture>()->picture = profileTexture_;
  // Update returns early when no time is left, so an opponent without a wait would never be
  // uncovered unless it were done here.
  ShowWait();
}

void PvpFriendItem::Update() {
  if (remaintime <= 0) return;
  // The clamp makes the last step land on exactly 0, so ShowWait runs once more to uncover the
  // row, and later frames return early.
  remaintime = std::max(0.0, remaintime - Time::Delta());
  ShowWait();
}

void PvpFriendItem::ShowWait() {
  const bool waiting = remaintime > 0;
  // Seconds are dropped: 3725 seconds are 62 minutes, shown as 01:02. During the last minute the
  // label reads 00:00 while the row is still covered, because waiting goes by the seconds.
  const int minutes = static_cast<int>(remaintime) / kSecondsPerMinute;
  remainLabel_->SetText(
      FormatText("{0:D2}:{1:D2}", minutes / kMinutesPerHour, minutes % kMinutesPerHour));
  remainLabel_->Owner().SetActive(waiting);
  Owner().FindChild("blackmask")->SetActive(waiting);
  // The checkbox takes no taps during the wait, so a resting opponent cannot be chosen.
  Owner().FindChild("checkbox")->Get<TapArea>()->SetEnabled(!waiting);
}

void PvpFriendItem::OnCheckBoxClick() {
  PvpBattleLobbySceneManager& lobby = PvpBattleLobbySceneManager::Instance();
  if (uiToggle->Value()) {
    lobby.SetPvpBattleTeamPlayer(playerId_, profileTexture_);
  } else {
    // Unticking the box clears the lobby's choice, which also disables its start button.
    lobby.SetEmptyFriendTeamPlayer();
  }
}

void PvpFriendItem::OnInfoButtonClick() {
  FriendTeamInfoPanel::Open(playerId_, nameLabel_->Text(), level_);
}

void PvpFriendItem::Bind(Binder& bind) {
  BIND_FIELD(levelLabel_);
  BIND_FIELD(nameLabel_);
  BIND_FIELD(remainLabel_);
  BIND_FIELD(uiToggle);
  BIND_METHOD(OnCheckBoxClick);
  BIND_METHOD(OnInfoButtonClick);
}

REGISTER_COMPONENT(PvpFriendItem);
