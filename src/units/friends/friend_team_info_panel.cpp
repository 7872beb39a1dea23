#include "units/friends/friend_team_info_panel.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

void FriendTeamInfoPanel::InitPanel(std::string friendId, const std::string& nick, int level) {
  friendId_ = std::move(friendId);
  userLvLabel_->SetText("Lv." + std::to_string(level));
  usernickLabel_->SetPlainText(nick);
}

void FriendTeamInfoPanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(userLvLabel_);
  BIND_FIELD(usernickLabel_);
}

REGISTER_COMPONENT(FriendTeamInfoPanel);
