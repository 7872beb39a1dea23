// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"

// The widgets' own sounds, which have a volume of their own.
struct UiSound {
  // Nothing for an empty clip, or at volume 0.
  static void Play(const SoundPtr& clip, float volume = 1);
  // What a pressed button sounds like.
  static void PlayTap();
  // Counts for the sounds that start from now on.
  static void SetVolume(float volume);
  static float Volume();
};
