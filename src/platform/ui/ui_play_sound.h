#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Plays a sound when its object is clicked, while it is enabled.
// Fields: sound, volume. Methods: Play.
class UIPlaySound : public Component {
 public:
  // The volume of all the toolkit's sounds, from 0 to 1.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

  void Play();
  void Bind(Binder& bind) override;

  SoundPtr sound;
  float volume = 1;

 private:
  void OnClick();
};
