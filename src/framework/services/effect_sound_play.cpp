// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/effect_sound_play.h"

#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"

// Sends the bound clip to SoundManager, either when Play is called from outside or once from
// Start, delay_ after it, if autoPlay_ is set.
void EffectSoundPlay::Start() {
  if (autoPlay_) CallAfter(delay_, "Play", [this] { Play(); });
}

void EffectSoundPlay::Play() {
  SoundManager::Instance().PlayEffect(audioClip_, false);
}

void EffectSoundPlay::Bind(Binder& bind) {
  BIND_FIELD(autoPlay_);
  BIND_FIELD(delay_);
  BIND_FIELD(audioClip_);
  BIND_METHOD(Play);
}
REGISTER_COMPONENT(EffectSoundPlay);
