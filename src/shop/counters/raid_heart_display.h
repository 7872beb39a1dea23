// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UIButton;
class UILabel;

// The button that offers raid stamina for a video, and the time until it does so again.
class RaidHeartDisplay : public Component {
 public:
  void SetButton(float time);
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  Task FetchCooldown();

  Ref<UILabel> textTime;
  Ref<UIButton> videoButton;
};
