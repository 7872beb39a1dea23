// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/sound_manager.h"
#include "platform/engine/scene_object.h"

// What the battle's buttons all do.
namespace hud {

inline void Play(SoundManager::EFFECT_INDEX effect) {
  SoundManager::Instance().PlayEffect(effect);
}

inline void ShowChild(const SceneObject& parent, std::string_view name, bool shown) {
  parent.FindChild(name)->SetActive(shown);
}

inline constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
// What a cool-down bar shows in the frame of the tap.
inline constexpr float kJustUsed = 0.999f;

}  // namespace hud
