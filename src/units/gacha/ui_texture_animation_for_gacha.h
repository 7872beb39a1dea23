// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Holds the settings and the running state of a picture sequence; bStart gates Update, and
// StartAnimation rewinds the index and the clock.
class UITexture;

// Runs a texture widget through a list of pictures.
class UITextureAnimationForGacha : public Component {
 public:
  void StartAnimation();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;

  std::vector<PicturePtr> textureList_;
  float animationIntervalTime_ = 1;
  float curTime_ = 0;
  size_t animationIndex_ = 0;
  Ref<UITexture> uiTexture_;
  bool bLoop = false;
  // Has an effect only while bLoop is off, because looping is tested first.
  bool bFinishThenDisable = false;
  bool bAutoStart = true;
  bool bStart = false;
};
