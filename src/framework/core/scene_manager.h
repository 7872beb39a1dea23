// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/scene_index.h"
#include "platform/engine/singleton.h"
#include "platform/time/date_time.h"

class UITexture;

// Changes scenes: blocks input meanwhile, fades through black if asked to, and sends the player
// back to the title once the day has changed.
class SceneManager : public Singleton<SceneManager> {
 public:
  enum class STEP {
    NONE,
    FADEIN_START,
    FADEIN_COMPLETE,
    SCENE_CHANGE,
    FADEOUT_START,
    FADEOUT_COMPLETE
  };

  static constexpr float kFadeTime = 0.3f;

  // A request made while a fade runs is dropped, unless it is for the title, which follows the
  // fade; any made after one for the title is dropped until the title has loaded.
  void LoadScene(Define::SceneIndex sceneIndex, bool fadeInoutEffect = true,
                 float fadeInEffectTime = kFadeTime, float delay = 0);
  Define::SceneIndex GetCurrentSceneIndex() const { return loadSceneIndex_; }
  bool IsFading() const { return fadeStep_ != STEP::NONE; }

  void ActivateMask();
  void DeactivateMask();

  // What every return to the title after a fatal condition starts with: marks the sign-out, closes
  // all dialogs and resets the time scale.
  static void PrepareReturnToTitle();

  Define::SceneIndex prevSceneIndex_ = Define::SceneIndex::CORE_SCENE;
  int prevStage_ = 0;  // the last stage shown on the map; kept here for the map and the lobby

 private:
  struct Change {
    Define::SceneIndex sceneIndex;
    bool fade;
    float fadeTime;
    float delay;
  };

  void OnAwake() override;
  void Update() override;
  void OnSceneLoaded(int level);
  Task CheckDayThenChange(Change change);
  void StartChange(Change change);
  Task ChangeScene(Change change);
  Task LoadBehindCover();
  void AdvanceFade();
  void MessageBoxCallback(const std::string& buttonId);

  Define::SceneIndex loadSceneIndex_ = Define::SceneIndex::CORE_SCENE;
  float fadeInEffectTime_ = kFadeTime;
  float fadeValue_ = 0;
  STEP fadeStep_ = STEP::NONE;
  bool bFadeLoading_ = false;
  bool titleAsked_ = false;
  Ref<UITexture> blackImage_;
  Ref<SceneObject> mask;
};
