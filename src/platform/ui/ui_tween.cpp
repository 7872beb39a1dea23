// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_tween.h"

#include "platform/engine/game_time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"

// Keeps a progress from 0 to 1 and passes it through the curve to Show, which the typed tweens
// turn into a value set on their object. Enabling a tween makes it run: Update counts off the
// delay, and Advance then moves the progress in the current direction by the time's share of the
// duration. Each change of progress or direction comes before the sample that shows it. A single
// run disables itself at the end.
void UITween::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
  Sample();
}

void UITween::Rewind() {
  progress_ = 0;
  waited_ = 0;
  forward_ = true;
  Sample();
}

void UITween::Restart() {
  Rewind();
  // Comes after the rewind, so a sample taken on enabling already shows the first end.
  SetEnabled(true);
}

void UITween::SkipToEnd() {
  progress_ = 1;
  forward_ = true;
  SetEnabled(false);
  Sample();
}

// A tween that code has only just added has no ends yet, so the first sample waits for Start.
void UITween::OnEnable() {
  if (hasStarted_) Sample();
}

void UITween::Start() {
  hasStarted_ = true;
  Sample();
}

void UITween::Update() {
  waited_ += realTime ? Time::RealDelta() : Time::Delta();
  if (waited_ > delay) Advance(waited_ - delay);
}

void UITween::Advance(float seconds) {
  // Holds the wait at exactly the delay, so the next frame passes on only its own time.
  waited_ = delay;
  // Measured from the end it is leaving: in reverse at progress 0.7, the way is 0.3. A duration of
  // 0 counts as one whole run.
  const float way =
      (forward_ ? progress_ : 1 - progress_) + (duration > 0 ? seconds / duration : 1);
  const bool finished = style == TweenStyle::once && way >= 1;
  // An odd number of whole runs turns it round: going forward, a way of 1.25 becomes 0.25 of the
  // way back, which is progress 0.75.
  if (style == TweenStyle::pingPong && static_cast<int>(way) % 2 == 1) forward_ = !forward_;
  const float along = finished ? 1 : way - std::floor(way);
  progress_ = forward_ ? along : 1 - along;
  Sample();
  if (!finished) return;
  // The next play waits out the delay again. The tween is also disabled before the handlers run,
  // so one of them can restart it.
  waited_ = 0;
  SetEnabled(false);
  onFinished.Run();
}

void UITween::Bind(Binder& bind) {
  BIND_FIELD(duration);
  BIND_FIELD(delay);
  BIND_FIELD(curve);
  BIND_FIELD(style);
  BIND_FIELD(realTime);
  BIND_FIELD(onFinished);
  BIND_METHOD(PlayForward);
  BIND_METHOD(PlayReverse);
  BIND_METHOD(Restart);
  BIND_METHOD(Toggle);
}

void TweenPosition::Set(Vec2 position) {
  Owner().SetLocalPosition(position);
}

void TweenScale::Set(Vec2 scale) {
  // Only the two axes are tweened; the depth scale is kept.
  Owner().SetLocalScale(Vec3(scale, Owner().LocalScale().z));
}

void TweenRotation::Set(float degrees) {
  Owner().SetRotation(degrees);
}

void TweenAlpha::Set(float alpha) {
  // The panel comes first, so an object with both a panel and a sprite renderer fades through its
  // panel.
  if (const Ref<UIPanel> panel = Get<UIPanel>()) {
    panel->SetAlpha(alpha);
  } else if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>()) {
    sprite->color.a = alpha;
  } else {
    Owner().GetOrAdd<UIWidget>()->SetAlpha(alpha);
  }
}

void TweenColor::Set(Color color) {
  if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>()) {
    sprite->color = color;
  } else {
    Get<UIWidget>()->color = color;
  }
}

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);
