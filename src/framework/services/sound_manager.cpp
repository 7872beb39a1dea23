// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/sound_manager.h"

#include <algorithm>
#include <span>

#include "framework/services/asset_bundle_manager.h"
#include "framework/settings/sound_setting.h"
#include "network/shared/define.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/ui_sound.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/sound.h"

namespace {

// Plays music on one looping channel and effects on fixed pools of channels. Built-in sounds come
// from SoundSetting by index; other music is loaded on demand and kept in assetbundleBgmList_.
// PlayAssetbundleBGM starts a load, LoadBgmResourceComplete stores the result and calls it again
// if it is still wanted, and both music paths end in StartBgm. playBgmId_ holds the music that
// counts as playing, requestLoadAbBgmId_ the bundled music asked for last.
AudioChannel* FirstIdle(std::span<AudioChannel> pool) {
  const auto idle = std::ranges::find_if_not(pool, &AudioChannel::IsPlaying);
  return idle == pool.end() ? nullptr : &*idle;
}

// None when all of them have only just started.
AudioChannel* LongestPlaying(std::span<AudioChannel> pool) {
  // The pool must not be empty, as the result is dereferenced unchecked. With positions 0.2, 0.9
  // and 0 the second channel is taken.
  AudioChannel& longest = *std::ranges::max_element(pool, {}, &AudioChannel::Position);
  return longest.Position() > 0 ? &longest : nullptr;
}

SoundPtr BuiltInEffect(int effectId) {
  return SoundSetting::Instance()->GetEffect(effectId);
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::OnAwake() {
  Owner().KeepAcrossScenes();
  bgmAudioSource_.SetLoop(true);
  // A looping effect has no end of its own and holds its channel until it is stopped.
  for (AudioChannel& channel : effectAudioLoop_) channel.SetLoop(true);
}

void SoundManager::OnAppPause(bool paused) {
  AudioMixer::Shared()->SetPaused(paused);
}

void SoundManager::PlayBGM(int bgmId) {
  if (bgmId == playBgmId_) return;
  const SoundPtr clip = SoundSetting::Instance()->GetBgm(bgmId);
  if (!clip) return CLog::Log("PlayBGM BGM NULL", CLog::WARNING);
  StartBgm(bgmId, clip);
}

void SoundManager::PlayAssetbundleBGM(int bgmId) {
  // Noted before the cache is searched, so that stored music also overrides a pending load: ask
  // for 5, then for a stored 3, and 5 is only stored when it arrives.
  requestLoadAbBgmId_ = bgmId;
  const auto stored = assetbundleBgmList_.find(bgmId);
  if (stored == assetbundleBgmList_.end()) return LoadBgm(bgmId);
  if (bgmId == playBgmId_) return;
  // An entry is null when the loaded asset was not a sound; it is still found, so it is not loaded
  // again.
  if (!stored->second) return CLog::Log("PlayAssetbundleBGM BGM NULL", CLog::WARNING);
  StartBgm(bgmId, stored->second);
}

void SoundManager::LoadBgm(int bgmId) {
  const std::string path = fmt::format("{}{}Bgm/bgm{}.mp3", Define::ResourcePath::ASSETBUNDLE_PATH,
                                       Define::ResourcePath::RES_SOUND, bgmId);
  AssetBundleManager::LoadSingleAssetbundle(
      path, WhileAlive([this, bgmId](const auto& output, const std::string& error) {
        LoadBgmResourceComplete(bgmId, output, error);
      }));
}

void SoundManager::LoadBgmResourceComplete(int bgmId,
                                           const AssetBundleManager::SingleOutput& output,
                                           const std::string& error) {
  if (!error.empty()) {
    return CLog::Log("LoadBgmResourceComplete Fail - Error : " + error, CLog::ERROR);
  }
  // Nothing is stored here or after an error, so the next request for this music loads it again.
  if (output.empty()) return;
  assetbundleBgmList_.emplace(bgmId, std::dynamic_pointer_cast<Sound>(output.begin()->second));
  // The entry now exists, so this call goes on to the playing check and does not load a second
  // time.
  if (bgmId == requestLoadAbBgmId_) PlayAssetbundleBGM(bgmId);
}

void SoundManager::StartBgm(int bgmId, const SoundPtr& clip) {
  bgmAudioSource_.Play(clip);
  playBgmId_ = bgmId;
}

void SoundManager::StopBGM() {
  bgmAudioSource_.Stop();
  // Forgetting the number lets the same music be started again; after PauseBGM a request for it
  // returns early.
  playBgmId_ = kNoBgm;
}

void SoundManager::PauseBGM() {
  bgmAudioSource_.Stop();
}

void SoundManager::PlayEffect(const SoundPtr& audioClip, bool bOverlap) {
  if (bEffectMute_) return;
  if (!audioClip) return CLog::Log("PlayEffect Effect NULL", CLog::WARNING);

  AudioChannel* channel = FirstIdle(bOverlap ? overlapAudioSourcePool_ : effectAudioSourcePool_);
  if (!channel && bOverlap) channel = LongestPlaying(overlapAudioSourcePool_);
  if (channel) channel->Play(audioClip);
}

void SoundManager::PlayEffect(int effectId, bool bOverlap) {
  if (const SoundPtr clip = BuiltInEffect(effectId)) PlayEffect(clip, bOverlap);
}

void SoundManager::PlayEffectLoop(const SoundPtr& audioClip) {
  if (bEffectMute_) return;
  if (AudioChannel* channel = FirstIdle(effectAudioLoop_)) channel->Play(audioClip);
}

void SoundManager::PlayEffectLoop(int effectId) {
  if (const SoundPtr clip = BuiltInEffect(effectId)) PlayEffectLoop(clip);
}

void SoundManager::StopEffectLoop(const SoundPtr& audioClip) {
  for (AudioChannel& channel : effectAudioLoop_) {
    // Returns after the first match, so a clip that loops on both channels needs two calls.
    if (channel.IsPlaying() && channel.Clip() == audioClip) return channel.Stop();
  }
}

void SoundManager::StopEffectLoop(int effectId) {
  StopEffectLoop(BuiltInEffect(effectId));
}

void SoundManager::StopEffectLoopAll() {
  for (AudioChannel& channel : effectAudioLoop_) channel.Stop();
}

void SoundManager::SetBGMVolume(float vol) {
  bgmAudioSource_.SetVolume(vol);
}

void SoundManager::SetEffectVolume(float vol) {
  for (AudioChannel& channel : effectAudioSourcePool_) channel.SetVolume(vol);
}

void SoundManager::BgmMute(bool bMute) {
  bBgmMute_ = bMute;
  bgmAudioSource_.SetMute(bMute);
}

void SoundManager::EffectMute(bool bMute) {
  bEffectMute_ = bMute;
  UiSound::SetVolume(bMute ? 0 : 1);
}
