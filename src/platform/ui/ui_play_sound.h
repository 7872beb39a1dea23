// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Plays a sound when its object is clicked, while it is enabled. UiSound holds the volume of all
// such sounds.
// Fields: sound, volume. Methods: Play.
class UIPlaySound : public Component {
 public:
  void Play();
  void Bind(Binder& bind) override;

  SoundPtr sound;  // by default the usual tap
  float volume = 1;

 private:
  void OnClick();
};
