// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/unit_sound_player.h"

#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

// Builds clip names and plays the matching clips from audioClip_, which SetResource must fill
// first. Unit 12 with ATTACK_HIT gives "us12ah", and an action without a suffix gives plain
// "us12". PlayClip reports whether the name was found, and PlayService uses that to choose the
// common hit sound.
std::string UnitSoundPlayer::GetAudioFileName(int unitIndex, ActionID actionId) {
  static const std::map<ActionID, std::string> kSuffixes = {
      {ActionID::ATTACK, "a"}, {ActionID::ATTACK_HIT, "ah"}, {ActionID::DAMAGE, "d"},
      {ActionID::STUN, "s"},   {ActionID::IDLE, "i"},        {ActionID::CRITICAL, "c"}};

  const auto suffix = kSuffixes.find(actionId);
  return "us" + std::to_string(unitIndex) + (suffix == kSuffixes.end() ? "" : suffix->second);
}

// Empties the map but leaves it set, so later requests miss without a warning and ATTACK_HIT still
// gets its common sound.
void UnitSoundPlayer::ClearClip() {
  if (auto& clips = Instance().audioClip_) clips->clear();
}

void UnitSoundPlayer::PlayService(int unitIndex, ActionID action) {
  // With no map at all it returns here, so even ATTACK_HIT is silent.
  if (!HasClips() || PlayClip(GetAudioFileName(unitIndex, action))) return;
  if (action == ActionID::ATTACK_HIT) {
    SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_ATTACK_HIT);
  }
}

void UnitSoundPlayer::PlayLeaderSkillService(int id) {
  if (HasClips()) PlayClip("ls_sound_" + std::to_string(id));
}

bool UnitSoundPlayer::HasClips() const {
  if (!audioClip_) CLog::Warning("UnitSoundPlayer Play - audioClip_ is null ");
  return audioClip_.has_value();
}

// Reads audioClip_ unchecked, so callers must ask HasClips first.
bool UnitSoundPlayer::PlayClip(const std::string& name) const {
  const auto clip = audioClip_->find(name);
  if (clip == audioClip_->end()) return false;
  SoundManager::Instance().PlayEffect(clip->second, true);
  return true;
}

REGISTER_COMPONENT(UnitSoundPlayer);
