// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UILabel;
class UIToggle;

// One opponent of the friend battle's lobby. It is covered until the wait for a rematch is over.
class PvpFriendItem : public Component {
 public:
  void InitItem(std::string id, const std::string& nick, int level, PicturePtr picture,
                int remainTime);
  void OnCheckBoxClick();
  void OnInfoButtonClick();

  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void ShowWait();

  Ref<UILabel> levelLabel_;
  Ref<UILabel> nameLabel_;
  Ref<UILabel> remainLabel_;
  Ref<UIToggle> uiToggle;
  std::string playerId_;
  PicturePtr profileTexture_;
  double remaintime = 0;  // seconds; a float of a day's size would swallow part of each frame
  int level_ = 0;
};
