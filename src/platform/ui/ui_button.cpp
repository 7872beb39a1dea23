// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_button.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_pointer.h"

namespace {

// Turns presses and clicks into handler calls and shows the button's state in two separate ways.
// ShowState swaps the sprite and tint at once when pressed_ or disabledLook_ changes, while
// LateUpdate moves sink_ a little each frame and ShowSink turns it into a scale. The disabled look
// is kept apart from the tap area, and SetInteractable sets both.
constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;

// A button within the button keeps its own look.
void Tint(const SceneObject& object, Color tint) {
  if (const Ref<UIWidget> widget = object.Get<UIWidget>()) widget->tint = tint;
  for (const auto& child : object.ChildList()) {
    if (!child->Get<UIButton>()) Tint(*child, tint);
  }
}

}  // namespace

void UIButton::SetDisabledLook(bool disabled) {
  if (std::exchange(disabledLook_, disabled) != disabled) ShowState();
}

void UIButton::SetInteractable(bool interactable) {
  SetDisabledLook(!interactable);
  // Ensure comes first so that there is a collider to switch on the next line.
  TapArea::Ensure(Owner());
  Get<Collider>()->SetEnabled(interactable);
}

bool UIButton::IsInteractable() const {
  const Ref<Collider> area = Get<Collider>();
  return IsEnabled() && (!area || area->IsEnabled());
}

void UIButton::SetNormalSprite(std::string_view name) {
  Target()->SetSpriteName(name);
}

void UIButton::OnCreate() {
  TapArea::Ensure(Owner());
  // Bind writes disabledLook_ directly, so a look that came from data has not been shown yet.
  if (disabledLook_) ShowState();
}

void UIButton::OnDisable() {
  OnPress(false);
  ShowSink(0);
}

void UIButton::LateUpdate() {
  // Once a drag has been captured the press no longer belongs to the button, so it rises again.
  if (pressed_ && UIPointer::IsDragCaptured()) OnPress(false);
  ShowSink(Clamp01(sink_ + Time::RealDelta() / (pressed_ ? kSinkSeconds : -kRiseSeconds)));
}

void UIButton::OnPress(bool pressed) {
  // Only a press can be refused; a release always gets through, so the button cannot stay down.
  pressed = pressed && IsEnabled() && !disabledLook_;
  if (std::exchange(pressed_, pressed) != pressed) ShowState();
}

void UIButton::OnClick() {
  if (IsEnabled()) onClick.Run();
}

Ref<UISprite> UIButton::Target() const {
  return target ? target : Owner().GetInChildren<UISprite>(true);
}

void UIButton::ShowState() {
  const bool normal = !disabledLook_ && !pressed_;
  const SpritePtr sprite = normal ? nullptr : disabledLook_ ? disabledSprite : pressedSprite;
  if (const Ref<UISprite> face = Target()) face->standIn = sprite;
  Tint(Owner(), normal || sprite ? Color::White() : disabledLook_ ? disabledColor : pressedColor);
}

void UIButton::ShowSink(float sink) {
  // A button at rest leaves the scale alone, so tweens on it are not overwritten.
  if (sink == 0 && sink_ == 0) return;
  // A scale that is not the one last set here comes from a tween or from the screen's code.
  if (sink_ == 0 || Owner().LocalScale() != sunkScale_) restScale_ = Owner().LocalScale();
  sink_ = sink;
  // With a pressedScale of 0.94, a sink of 0.5 gives 0.97 of the resting scale; z is kept.
  sunkScale_ = restScale_ * Vec3(Vec2(Mix(1.0f, pressedScale, sink)), 1);
  Owner().SetLocalScale(sunkScale_);
}

void UIButton::Bind(Binder& bind) {
  BIND_FIELD(onClick);
  BIND_OPTIONAL(target);
  BIND_FIELD(pressedScale);
  BIND_FIELD(pressedColor);
  BIND_FIELD(disabledColor);
  BIND_OPTIONAL(pressedSprite);
  BIND_OPTIONAL(disabledSprite);
  bind.Optional("disabledLook", disabledLook_);
  BIND_METHOD(OnPress);
  BIND_METHOD(OnClick);
  BIND_METHOD(SetInteractable);
}

REGISTER_COMPONENT(UIButton);
