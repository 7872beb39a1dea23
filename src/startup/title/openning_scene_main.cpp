// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/title/openning_scene_main.h"

#include "framework/core/scene_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_tween.h"

namespace {

// Prepares one screen object per splash texture, each with a fade-in and a fade-out child, and
// steps through them with _index. Start shows the first after a short delay, and each further
// ShowScreen moves on by one until the title is loaded. A tap skips ahead.
constexpr float kFirstScreenDelay = 0.5f;

void LoadTitle() {
  SceneManager::Instance().LoadScene(Define::SceneIndex::TITLE_SCENE, false);
}

}  // namespace

void OpenningSceneMain::OnCreate() {
  SoundManager::Instance().StopBGM();
  // The scene's own object serves as the first screen and as the model for the others: three
  // textures need two copies.
  ScreenGroup = {ScreenObject};
  while (ScreenGroup.size() < splashScreenTextures.size()) {
    ScreenGroup.push_back(Instantiate(*ScreenObject, root));
  }
  for (int index = 0; index < ScreenCount(); ++index) SetUpScreen(index);
}

void OpenningSceneMain::SetUpScreen(int index) {
  const auto fadeIn = FadeInScreens.emplace_back(ScreenGroup[index]->Child(0)->Get<UITween>());
  const auto fadeOut = FadeOutScreens.emplace_back(ScreenGroup[index]->Child(1)->Get<UITween>());
  for (const Ref<UITween>& tween : {fadeIn, fadeOut}) {
    const Ref<UITexture> widget = tween->Get<UITexture>();
    widget->picture = splashScreenTextures.at(index);
    // screenSize needs an entry for every screen, or at() throws.
    widget->SetSize(screenSize.at(index));
  }
  fadeIn->duration = fadeInDuration;
  fadeOut->duration = fadeOutDuration;
  fadeOut->delay = startDelay;
}

void OpenningSceneMain::Start() {
  CallAfter(kFirstScreenDelay, "ShowScreen", [this] { ShowScreen(); });
}

void OpenningSceneMain::ShowScreen() {
  // _index starts at -1, so the first call shows screen 0. With three screens the fourth call
  // makes it 3 and loads the title.
  if (++_index >= ScreenCount()) return LoadTitle();
  currentSplashScreen = ScreenGroup[_index];
  currentSplashScreen->SetActive(true);
}

void OpenningSceneMain::FadeOutScreen() {
  FadeInScreens.at(_index)->Owner().SetActive(false);
  FadeOutScreens.at(_index)->Owner().SetActive(true);
}

void OpenningSceneMain::HideScreen() {
  ScreenGroup.at(_index - 1)->SetActive(false);
}

void OpenningSceneMain::ClickSplashScreen() {
  // Before the first screen is shown there is nothing to skip.
  if (_index > ScreenCount() || !currentSplashScreen) return;
  currentSplashScreen->SetActive(false);
  if (_index != ScreenCount()) return ShowScreen();
  HideScreen();
  LoadTitle();
}

void OpenningSceneMain::Bind(Binder& bind) {
  BIND_FIELD(splashScreenTextures);
  BIND_FIELD(screenSize);
  BIND_FIELD(ScreenObject);
  BIND_FIELD(root);
  BIND_FIELD(fadeInDuration);
  BIND_FIELD(fadeOutDuration);
  BIND_FIELD(startDelay);
  BIND_METHOD(ShowScreen);
  BIND_METHOD(FadeOutScreen);
  BIND_METHOD(HideScreen);
  BIND_METHOD(ClickSplashScreen);
}
REGISTER_COMPONENT(OpenningSceneMain);
