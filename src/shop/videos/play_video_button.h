// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Gives one point of raid stamina for a video. RaidHeartDisplay decides when it can be tapped.
class PlayVideoButton : public Component {
 public:
  void OnClickVideo();
  void Bind(Binder& bind) override;

 private:
  void PlayVideo(const std::string& buttonId);
  void RewardVideo();

  bool granting_ = false;
};
