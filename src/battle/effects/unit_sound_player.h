// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

// Plays the voices of units and leader skills from the clips that the loading scene fetched.
class UnitSoundPlayer : public Singleton<UnitSoundPlayer> {
 public:
  enum class ActionID { NONE, ATTACK, ATTACK_HIT, DAMAGE, STUN, IDLE, CRITICAL };
  using Clips = std::map<std::string, SoundPtr>;

  static std::string GetAudioFileName(int unitIndex, ActionID actionId);

  // A missing clip is silent, but for ATTACK_HIT, which has a common sound.
  static void Play(int unitIndex, ActionID action) { Instance().PlayService(unitIndex, action); }
  // By the skill's type.
  static void LeaderSkillPlay(int id) { Instance().PlayLeaderSkillService(id); }
  static void SetResource(Clips clips) { Instance().audioClip_ = std::move(clips); }
  static void ClearClip();

 private:
  void PlayService(int unitIndex, ActionID action);
  void PlayLeaderSkillService(int id);
  bool HasClips() const;
  bool PlayClip(const std::string& name) const;

  std::optional<Clips> audioClip_;
};
