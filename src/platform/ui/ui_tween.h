// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/binder.h"
#include "platform/engine/curve.h"

enum class TweenStyle { once, loop, pingPong };
BOOST_DESCRIBE_ENUM(TweenStyle, once, loop, pingPong)

// Moves a value of its object between two ends. It plays while it is enabled, and disables itself
// at the end; give it enabled="false" to wait for a call.
// Fields: from, to, duration, delay, curve, style, realTime, onFinished.
// Methods: PlayForward, PlayReverse, Restart, Toggle.
class UITween : public Component {
 public:
  // These go on from where the tween stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void Toggle() { Play(progress_ == 0 || !forward_); }
  // Shows `from` and waits out the delay again, without starting or stopping.
  void Rewind();
  // Rewinds and plays forward.
  void Restart();
  // Shows `to` and stops, without running onFinished.
  void SkipToEnd();
  // From 0 at `from` to 1 at `to`, before the curve.
  float Progress() const { return progress_; }

  void Bind(Binder& bind) override;

  float duration = 1;
  float delay = 0;
  Curve curve;
  TweenStyle style = TweenStyle::once;
  bool realTime = true;
  Event onFinished;  // at either end

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Advance(float seconds);
  void Sample() { Show(curve(progress_)); }
  virtual void Show(float mix) = 0;

  float progress_ = 0;
  float waited_ = 0;
  bool forward_ = true;
  bool hasStarted_ = false;
};

// A tween with ends of one type.
template <class T>
class UITweenOf : public UITween {
 public:
  using Value = T;

  explicit UITweenOf(T rest) : from(rest), to(rest) {}

  void Bind(Binder& bind) override {
    UITween::Bind(bind);
    BIND_FIELD(from);
    BIND_FIELD(to);
  }

  T from;
  T to;

 private:
  void Show(float mix) override { Set(Mix(from, to, mix)); }
  virtual void Set(T value) = 0;
};

// The local position.
class TweenPosition : public UITweenOf<Vec2> {
 public:
  TweenPosition() : UITweenOf(Vec2(0)) {}

 private:
  void Set(Vec2 position) override;
};

// The local scale; a template may give one number for both axes.
class TweenScale : public UITweenOf<Vec2> {
 public:
  TweenScale() : UITweenOf(Vec2(1)) {}

 private:
  void Set(Vec2 scale) override;
};

// Degrees anticlockwise.
class TweenRotation : public UITweenOf<float> {
 public:
  TweenRotation() : UITweenOf(0) {}

 private:
  void Set(float degrees) override;
};

// The alpha of the object's panel, widget or sprite renderer. An object with none gets a widget.
class TweenAlpha : public UITweenOf<float> {
 public:
  TweenAlpha() : UITweenOf(1) {}

 private:
  void Set(float alpha) override;
};

// The colour of the object's widget or sprite renderer.
class TweenColor : public UITweenOf<Color> {
 public:
  TweenColor() : UITweenOf(Color::White()) {}

 private:
  void Set(Color color) override;
};

// Plays the object's tween of that kind once from its start, adding one if need be. Its former
// delay and handlers are dropped: PlayTween<TweenAlpha>(object, 1, 0, 0.3f)->onFinished.Add(...).
template <class Kind>
Ref<Kind> PlayTween(SceneObject& object, typename Kind::Value from, typename Kind::Value to,
                    float seconds, Curve curve = {}) {
  const Ref<Kind> tween = object.GetOrAdd<Kind>();
  tween->from = from;
  tween->to = to;
  tween->duration = seconds;
  tween->curve = std::move(curve);
  tween->delay = 0;
  tween->style = TweenStyle::once;
  tween->onFinished.Clear();
  tween->Restart();
  return tween;
}
