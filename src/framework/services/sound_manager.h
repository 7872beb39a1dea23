// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>

#include "platform/audio/audio_channel.h"
#include "platform/engine/singleton.h"
#include "platform/text/ordered_map.h"

// Plays the music and the sound effects, and keeps their mute switches.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr int EFFECT_POOL_SIZE = 16;
  static constexpr int OVERLAP_POOL_SIZE = 16;
  static constexpr int EFFECT_LOOP_POOL_SIZE = 2;

  // Both are plain numbers to the operations below: SoundManager::LOBBY, SoundManager::VICTORY.
  enum BGM_INDEX : int {
    TITLE,
    LOBBY,
    BATTLE,
    BATTLE_2X,
    GACHA,
    RAID,
    KYOUKA,
    EVENTBATTLE,
    BATTLE_RESULT_WIN,
    BATTLE_RESULT_LOSE,
  };

  enum EFFECT_INDEX : int {
    SKILL_ICE,
    SKILL_METEO,
    SKILL_TORNADO,
    DEFAULT_ATTACK,
    DEFAULT_ATTACK_HIT,
    KARASU_NAKI,
    CLOUD_POP,
    BATTLE_START,
    GAME_START,
    LOSE,
    VICTORY,
    REGAME,
    DEFAULT_TAB,
    DEFAULT_SLIDE,
    DEFAULT_POPUP,
    LEADER_SETTING,
    LEVEL_UP,
    DEFAULT_CHECKBOX,
    DAILY_BONUS,
    STAGE_PUSH,
    STAGE_ERROR,
    GROUP_SLIDE,
    BT_ITEM,
    GET_COIN_BY_MINIGAME,
    TITLE_CALL,
    SKILL_MUTEKI,
    SKILL_SLOW,
    ICE_EFFECT,
    METEO_EFFECT,
    MUTEKI_START_EFFECT,
    MUTEKI_LOOP_EFFECT,
    SLOW_EFFECT,
    TORNADO_EFFECT,
    LEADER_SKILL_DEFAULT,
    BUFF_LOOP,
    ACTION_VORDE_START,
    ACTION_VORDE_BIM,
    POPUP_CLOSE,
    OMIYAGE_GET,
    SUCCESS,
    SUCCESS_BIG,
    MENU_OPEN,
    TOWER_DAMAGE,
    TOWER_DESTROY,
    LEADER_SKILL_READY,
    FRIEND_CALL,
  };

  // Music that is already playing is not restarted.
  void PlayBGM(int bgmId);
  // Loads the music on first use. Of several requests that wait for a load, the last one plays.
  void PlayAssetbundleBGM(int bgmId);
  void StopBGM();
  // Stops the music, but it still counts as playing.
  void PauseBGM();

  // When every channel is busy the effect is dropped; with bOverlap it takes the place of the one
  // that has played longest.
  void PlayEffect(const SoundPtr& audioClip, bool bOverlap = false);
  void PlayEffect(int effectId, bool bOverlap = false);

  void PlayEffectLoop(const SoundPtr& audioClip);
  void PlayEffectLoop(int effectId);
  void StopEffectLoop(const SoundPtr& audioClip);
  void StopEffectLoop(int effectId);
  void StopEffectLoopAll();

  void SetBGMVolume(float vol);
  // Overlapping and looping effects keep their volume.
  void SetEffectVolume(float vol);

  // Muted music plays on unheard.
  void BgmMute(bool bMute);
  // Refuses new effects; those that are playing go on.
  void EffectMute(bool bMute);
  bool IsBgmMute() const { return bBgmMute_; }
  bool IsSeMute() const { return bEffectMute_; }

 private:
  static constexpr int kNoBgm = -1;

  void OnAwake() override;
  void OnAppPause(bool paused) override;

  void LoadBgm(int bgmId);
  void LoadBgmResourceComplete(int bgmId, const OrderedMap<std::string, AssetPtr>& output,
                               const std::string& error);
  void StartBgm(int bgmId, const SoundPtr& clip);

  AudioChannel bgmAudioSource_;
  std::array<AudioChannel, EFFECT_POOL_SIZE> effectAudioSourcePool_;
  std::array<AudioChannel, OVERLAP_POOL_SIZE> overlapAudioSourcePool_;
  std::array<AudioChannel, EFFECT_LOOP_POOL_SIZE> effectAudioLoop_;
  std::map<int, SoundPtr> assetbundleBgmList_;
  int requestLoadAbBgmId_ = kNoBgm;
  int playBgmId_ = kNoBgm;
  bool bBgmMute_ = false;
  bool bEffectMute_ = false;
};
