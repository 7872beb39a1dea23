// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/screen_hooks.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/property_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/settings/dialog_setting.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/text/enum_text.h"
#include "platform/ui/ui_texture.h"

namespace {

constexpr char kMaskLayer[] = "SceneMask";
constexpr Color kMaskColor{1, 0, 0, 0.01f};
constexpr int kMaskDepth = 100;

bool IsNewDay(DateTime serverTime) {
  return serverTime.ToLocal().Date() !=
         UserInfoManager::Instance().LastLoginTime().ToLocal().Date();
}

}  // namespace

void SceneManager::OnAwake() {
  Owner().KeepAcrossScenes();
  Scene::AddLoadListener(*this, WhileAlive(&SceneManager::OnSceneLoaded));
  const auto cover = Instantiate(Resources().LoadTemplate("Common/SceneCover"), Owner());
  blackImage_ = cover->GetInChildren<UITexture>(true);
}

// The tutorial hears first, since a step of it may wait for this scene. A listener that throws
// leaves out the ones after it; the engine reports it and the load goes on.
void SceneManager::OnSceneLoaded(int level) {
  if (level == static_cast<int>(Define::SceneIndex::TITLE_SCENE)) titleAsked_ = false;
  ScreenHooks::Get().tutorialSceneLoaded(level);
  GlobalSceneDataManager::Instance().OnSceneLoaded(level);
  PropertyManager::Instance().OnSceneLoaded(level);
}

void SceneManager::LoadScene(Define::SceneIndex sceneIndex, bool fadeInoutEffect,
                             float fadeInEffectTime, float delay) {
  // An answer that comes late for a screen that has gone must not take the player from the title.
  if (titleAsked_) {
    return CLog::Warning(fmt::format("On the way to the title: {}", EnumName(sceneIndex)));
  }
  GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
  prevSceneIndex_ = loadSceneIndex_;
  global.SceneMove(static_cast<int>(sceneIndex));
  ActivateMask();

  const Change change{sceneIndex, fadeInoutEffect, fadeInEffectTime, delay};
  if (global.isReachLobby) {
    StartTask(CheckDayThenChange(change));
  } else {
    StartChange(change);
  }
}

void SceneManager::ActivateMask() {
  if (mask) return mask->SetActive(true);

  mask = Instantiate(DialogSetting::Instance()->dialogMask_, Owner());
  mask->SetLayer(kMaskLayer);
  const Ref<UIWidget> widget = mask->FindChild("Mask")->Get<UIWidget>();
  widget->color = kMaskColor;
  widget->depth = kMaskDepth;
}

void SceneManager::DeactivateMask() {
  if (mask) mask->SetActive(false);
}

// A change is never held up by a server that does not answer.
Task SceneManager::CheckDayThenChange(Change change) {
  const auto serverTime = co_await backend::ReadServerTime();
  if (!serverTime || !IsNewDay(*serverTime)) co_return StartChange(change);

  GlobalSceneDataManager::Instance().isReachLobby = false;
  DialogManager::Instance().AddDialog("DefaultOk",
                                      Define::StringMessage::MOVE_TITLE_SCENE_ACROSS_DAYS,
                                      WhileAlive(&SceneManager::MessageBoxCallback));
}

// Straight to the title, leaving the history as it is. The title takes taps, and it is the current
// scene, so that the timers of the signed-out profile stand still there.
void SceneManager::MessageBoxCallback(const std::string& buttonId) {
  if (buttonId != "Ok") return;
  PrepareReturnToTitle();
  backend::ForgetCredentials();
  DeactivateMask();
  loadSceneIndex_ = Define::SceneIndex::TITLE_SCENE;
  Scene::Load(static_cast<int>(loadSceneIndex_));
}

void SceneManager::PrepareReturnToTitle() {
  GlobalSceneDataManager::Instance().bLogout_ = true;
  DialogManager::Instance().CloseAll(false);
  TimeScaleController::ForceSetTimeScale(1);
}

// A change asked for during a fade is dropped, but not the return to the title, with which every
// fatal condition ends: that one waits for the fade to end.
void SceneManager::StartChange(Change change) {
  const bool toTitle = change.sceneIndex == Define::SceneIndex::TITLE_SCENE;
  if (IsFading() && !toTitle) return;
  titleAsked_ = toTitle;
  StartTask(ChangeScene(change));
}

Task SceneManager::ChangeScene(Change change) {
  if (IsFading()) co_await WaitUntil([this] { return !IsFading(); });
  co_await WaitSeconds(change.delay);
  GlobalSceneDataManager::Instance().SceneMove(static_cast<int>(change.sceneIndex));

  if (!change.fade) {
    CLog::Log(fmt::format("Change Scene : {}", EnumName(change.sceneIndex)));
    loadSceneIndex_ = change.sceneIndex;
    Scene::Load(static_cast<int>(loadSceneIndex_));
    DeactivateMask();
  } else if (!std::exchange(bFadeLoading_, true)) {
    CLog::Log(fmt::format("Change Scene (fade) : {}", EnumName(change.sceneIndex)));
    loadSceneIndex_ = change.sceneIndex;
    fadeValue_ = 0;
    fadeStep_ = STEP::FADEIN_START;
    fadeInEffectTime_ = change.fadeTime;
  }
}

void SceneManager::Update() {
  AdvanceFade();
  blackImage_->SetEnabled(IsFading());
  blackImage_->SetAlpha(fadeValue_);
}

void SceneManager::AdvanceFade() {
  const float step = fadeInEffectTime_ > 0 ? Clamp01(Time::Delta() / fadeInEffectTime_) : 1;
  switch (fadeStep_) {
    case STEP::NONE:
    case STEP::SCENE_CHANGE:
      break;
    case STEP::FADEIN_START:
      fadeValue_ += step;
      if (fadeValue_ >= 1) fadeStep_ = STEP::FADEIN_COMPLETE;
      break;
    case STEP::FADEIN_COMPLETE:
      fadeStep_ = STEP::SCENE_CHANGE;
      StartTask(LoadBehindCover());
      break;
    case STEP::FADEOUT_START:
      fadeValue_ -= step;
      if (fadeValue_ <= 0) fadeStep_ = STEP::FADEOUT_COMPLETE;
      break;
    case STEP::FADEOUT_COMPLETE:
      fadeValue_ = 0;
      fadeStep_ = STEP::NONE;
      DeactivateMask();
      break;
  }
}

Task SceneManager::LoadBehindCover() {
  Scene::LoadInBackground(static_cast<int>(loadSceneIndex_));
  co_await WaitUntil([] { return !Scene::IsLoading(); });
  bFadeLoading_ = false;
  fadeStep_ = STEP::FADEOUT_START;
}

REGISTER_COMPONENT(SceneManager);
