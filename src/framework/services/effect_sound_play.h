// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Plays one effect when told to, or by itself a while after its object starts.
class EffectSoundPlay : public Component {
 public:
  void Play();
  void Bind(Binder& bind) override;

 private:
  void Start() override;

  bool autoPlay_ = false;
  float delay_ = 0;
  SoundPtr audioClip_;
};
