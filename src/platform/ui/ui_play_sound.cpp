#include "platform/ui/ui_play_sound.h"

#include "platform/audio/ui_sound.h"
#include "platform/engine/binder.h"

float UIPlaySound::MasterVolume() {
  return UiSound::Volume();
}

void UIPlaySound::SetMasterVolume(float volume) {
  UiSound::SetVolume(volume);
}

void UIPlaySound::Play() {
  sound ? UiSound::Play(sound, volume) : UiSound::PlayTap();
}

void UIPlaySound::OnClick() {
  if (IsEnabled()) Play();
}

void UIPlaySound::Bind(Binder& bind) {
  BIND_OPTIONAL(sound);
  BIND_FIELD(volume);
  BIND_METHOD(Play);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(UIPlaySound);
