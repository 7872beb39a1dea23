// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/ui_texture_animation_for_gacha.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/ui_texture.h"

// Steps a texture widget through textureList_ at a fixed interval, either from Start or when
// StartAnimation is called. The list must not be empty, since at() throws.
void UITextureAnimationForGacha::Start() {
  uiTexture_->picture = textureList_.at(animationIndex_);
  if (bAutoStart) StartAnimation();
}

void UITextureAnimationForGacha::StartAnimation() {
  bStart = true;
  curTime_ = 0;
  animationIndex_ = 0;
  uiTexture_->picture = textureList_.at(0);
}

void UITextureAnimationForGacha::Update() {
  if (!bStart) return;
  curTime_ += Time::Delta();
  if (curTime_ <= animationIntervalTime_) return;

  // Time beyond the interval is dropped, so a long frame moves on by one picture and skips none.
  curTime_ = 0;
  // Past the end with neither flag set, no branch applies and the last picture stays.
  if (++animationIndex_ < textureList_.size()) {
    uiTexture_->picture = textureList_[animationIndex_];
  } else if (bLoop) {
    StartAnimation();
  } else if (bFinishThenDisable) {
    Owner().SetActive(false);
  }
}

void UITextureAnimationForGacha::Bind(Binder& bind) {
  BIND_FIELD(textureList_);
  BIND_FIELD(animationIntervalTime_);
  BIND_FIELD(uiTexture_);
  BIND_FIELD(bLoop);
  BIND_FIELD(bFinishThenDisable);
  BIND_FIELD(bAutoStart);
  BIND_METHOD(StartAnimation);
}

REGISTER_COMPONENT(UITextureAnimationForGacha);
