// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"

// Notes on its label that helpers fight at no more than the player's level.
class HelperLevelLimitText : public Component {
  void Start() override {
    Get<UILabel>()->SetText(FormatText("※助っ人とオマカセキャラのレベルは{0}に制限されます。",
                                       UserInfoManager::Instance().Level));
  }
};

REGISTER_COMPONENT(HelperLevelLimitText);
