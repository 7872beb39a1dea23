// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_play_sound.h"

#include "platform/audio/ui_sound.h"
#include "platform/engine/binder.h"

// Plays the chosen sound at this component's volume, or the usual tap, which ignores that volume.
// A click is dropped while the component is disabled, but a direct call to Play is not.
void UIPlaySound::Play() {
  if (sound) {
    UiSound::Play(sound, volume);
  } else {
    UiSound::PlayTap();
  }
}

void UIPlaySound::OnClick() {
  if (IsEnabled()) Play();
}

void UIPlaySound::Bind(Binder& bind) {
  BIND_OPTIONAL(sound);
  BIND_FIELD(volume);
  BIND_METHOD(OnClick);
  BIND_METHOD(Play);
}

REGISTER_COMPONENT(UIPlaySound);
