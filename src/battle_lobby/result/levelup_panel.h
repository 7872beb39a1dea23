// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UILabel;
class UITexture;

// Celebrates the player's new level and shows the stones that it earned, until it is tapped.
class LevelupPanel : public Component {
 public:
  using CloseCallback = std::function<void()>;

  void SetCloseCallback(CloseCallback callback) { closeCallback_ = std::move(callback); }
  void SetSealCount(int count);
  void OnTouch();
  void Bind(Binder& bind) override;

 private:
  void Start() override;

  CloseCallback closeCallback_;
  Ref<UILabel> sealCountLabel_;
  Ref<UITexture> profileTexture_;
};
