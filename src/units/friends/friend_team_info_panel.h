// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "framework/dialogs/dialog_base.h"
#include "network/records/friend_records.h"
#include "platform/backend/result.h"
#include "platform/engine/asset.h"
#include "platform/wire/backend_calls.h"

// Declares a dialog that receives a player's id, nick and level and lets the user befriend or
// remove that player, and a component that holds the same three values so that a click can open
// the dialog. The component does nothing with the values itself but hand them to Open. Both
// classes store their strings by value, so neither depends on the row or record the data came
// from.
class UIGrid;
class UISprite;

// The dialog "FriendTeamInfoDlg": another player's current team, and the way to befriend or to
// part with that player.
class FriendTeamInfoPanel : public DialogBase {
 public:
  static void Open(const std::string& friendId, const std::string& nick, int level);

  void InitPanel(std::string friendId, const std::string& nick, int level);
  void OnRequestFriend();
  void OnDeleteFriend();
  // The argument is dropped: whatever a caller passes, the base class is given true.
  void Close(bool) override { DialogBase::Close(true); }
  void Bind(Binder& bind) override;

 private:
  void RequestFriendTeamInfo();
  void InitFriendUnitList(const std::vector<rows::TeamUnit>& units);
  void RequestFriendCallback(const std::string& buttonId);
  void RequestFriend();
  void ResponsFriendRequest(const backend::Result<backend::FunctionResult>& execution) const;
  void DeleteFriendMsgBoxCallback(const std::string& buttonId);
  void ResponstFriendDelete();

  TemplatePtr itemPrefab_;
  Ref<UIGrid> uiGrid_;
  Ref<UISprite> defaultBackgroundSprite_;
  Ref<UISprite> friendRequestBackgroundSprite_;
  Ref<SceneObject> farewellButton_;
  Ref<UILabel> userLvLabel_;
  Ref<UILabel> usernickLabel_;
  std::string friendId_;
  std::string nick_;
  int level_ = 0;
};

// A tap area that opens that dialog.
class FriendTeamInfoCollider : public Component {
 public:
  void SetData(std::string friendId, std::string nick, int level);
  // Uses the values held at the moment of the click, so a later SetData changes which player the
  // next click opens.
  void OnClick() { FriendTeamInfoPanel::Open(playerId_, nick_, level_); }
  void Bind(Binder& bind) override;

 private:
  std::string playerId_;
  std::string nick_;
  int level_ = 0;
};
