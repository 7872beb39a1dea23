#pragma once

#include <string>

#include "framework/dialogs/dialog_base.h"

// The dialog "FriendTeamInfoDlg", which shows another player.
class FriendTeamInfoPanel : public DialogBase {
 public:
  void InitPanel(std::string friendId, const std::string& nick, int level);

  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> userLvLabel_;
  Ref<UILabel> usernickLabel_;
  std::string friendId_;
};
