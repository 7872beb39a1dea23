// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/event.h"
#include "platform/ui/ui_sprite.h"

// Runs handlers on a click, and sinks and darkens while it is pressed. It gives its object a tap
// area if there is none.
// Fields: onClick, target, pressedScale, pressedColor, disabledColor, pressedSprite,
// disabledSprite, disabledLook. Methods: OnClick, SetInteractable.
class UIButton : public Component {
 public:
  // The look alone: the button still answers while its tap area is on.
  void SetDisabledLook(bool disabled);
  bool HasDisabledLook() const { return disabledLook_; }
  // The look and the tap area together.
  void SetInteractable(bool interactable);
  bool IsInteractable() const;
  // The target's sprite while the button is neither pressed nor disabled.
  void SetNormalSprite(std::string_view name);

  void Bind(Binder& bind) override;

  Event onClick;
  Ref<UISprite> target;  // by default the first sprite in its tree
  float pressedScale = 0.94f;
  // The colours tint every widget in its tree, unless there is a sprite for that state.
  Color pressedColor{0.86f, 0.86f, 0.9f, 1};
  Color disabledColor{0.55f, 0.55f, 0.6f, 1};
  SpritePtr pressedSprite;
  SpritePtr disabledSprite;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPress(bool pressed);
  void OnClick();
  Ref<UISprite> Target() const;
  void ShowState();
  void ShowSink(float sink);

  bool disabledLook_ = false;
  bool pressed_ = false;
  float sink_ = 0;
  Vec3 restScale_{1};
  Vec3 sunkScale_{1};
};
