// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UITween;

// Fades the splash screens in and out, one after another, and then loads the title.
class OpenningSceneMain : public Component {
 public:
  void ShowScreen();
  void FadeOutScreen();
  // Hides the screen before the current one, so a fade-out calls ShowScreen first.
  void HideScreen();
  void ClickSplashScreen();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Start() override;
  void SetUpScreen(int index);
  int ScreenCount() const { return static_cast<int>(ScreenGroup.size()); }

  int _index = -1;
  Ref<SceneObject> currentSplashScreen;
  std::vector<PicturePtr> splashScreenTextures;
  std::vector<Vec2> screenSize;
  Ref<SceneObject> ScreenObject;  // its first child fades in and its second fades out
  Ref<SceneObject> root;
  std::vector<Ref<SceneObject>> ScreenGroup;
  std::vector<Ref<UITween>> FadeInScreens;
  std::vector<Ref<UITween>> FadeOutScreens;
  float fadeInDuration = 2;
  float fadeOutDuration = 2;
  float startDelay = 0;
};
