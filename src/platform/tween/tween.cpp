// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/tween.h"

#include <glm/geometric.hpp>

#include "platform/engine/curve.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"
#include "platform/engine/system.h"

namespace {

// Runs timed changes of an object's position, scale, rotation or a plain number. The public
// methods wrap each change in a pair of functions that read and write a Vec3, and Start puts it on
// the list of the current run. RunTweens advances that list in the animation phase. Stopping only
// marks a tween as ended; the entry leaves the list after the loop in RunTweens, so callbacks may
// stop tweens while it is being walked.
enum class TweenKind { kMove, kScale, kRotate, kValue };

// One tween under way.
struct RunningTween {
  void Advance(float seconds);
  void Begin();
  void Show(float progress) const;

  Ref<SceneObject> object;
  TweenKind kind;
  Vec3 to;
  std::function<Vec3()> read;
  std::function<void(Vec3)> write;
  TweenOptions options;

  // Initialised from options, so it has to stay declared after it, as does elapsed.
  Curve ease{options.ease};
  Vec3 from{0};
  // Starts below zero by the delay and reaches zero when the delay is over. Any overshoot counts
  // toward the first step.
  double elapsed = -options.delay;
  bool begun = false;
  bool ended = false;
};

struct RunningTweens {
  std::vector<std::shared_ptr<RunningTween>> list;
};

template <class Matches>
void StopWhere(Matches matches) {
  for (const auto& tween : PerRun<RunningTweens>().list) tween->ended |= matches(*tween);
}

// A tween takes its start, and its rival's place, only once its delay is over.
void RunningTween::Begin() {
  begun = true;
  from = read();
  // A distance of 10 units at speed 5 takes 2 seconds. This needs the start value, so it cannot be
  // worked out before the delay ends.
  if (options.speed > 0) options.time = glm::distance(from, to) / options.speed;
  // Value tweens have no rival, so several can run on one object at once.
  if (kind == TweenKind::kValue) return;
  StopWhere([this](const RunningTween& other) {
    // A rival still in its delay is left alone; it will replace this tween when it begins itself.
    return &other != this && other.begun && other.kind == kind && other.object == object;
  });
}

void RunningTween::Show(float progress) const {
  // Writes the target itself at the end, so neither the curve nor rounding can leave it slightly
  // off.
  write(progress >= 1 ? to : Mix(from, to, ease(progress)));
}

void RunningTween::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed < 0) return;
  if (!begun) Begin();

  // A time of zero counts as one finished leg, which puts the tween on its target at once.
  const double legs = options.time > 0 ? elapsed / options.time : 1;
  if (options.pingPong) {
    // The phase runs from 0 to 2, with the way back above 1. After 3.25 legs it is 1.25, a quarter
    // of the way back, and the curve is applied afresh from the target's end.
    const auto phase = static_cast<float>(std::fmod(legs, 2));
    return phase <= 1 ? Show(phase) : write(Mix(to, from, ease(phase - 1)));
  }

  Show(static_cast<float>(legs));
  // The write above may have stopped this very tween through its callback. Then ended is already
  // true and onComplete is not called.
  if (legs < 1 || std::exchange(ended, true)) return;
  if (object && options.onComplete) options.onComplete();
}

void Start(RunningTween tween) {
  const auto added = std::make_shared<RunningTween>(std::move(tween));
  PerRun<RunningTweens>().list.push_back(added);
  // Without a delay the start is read and the rival stopped during the call itself, not in the
  // next animation phase.
  if (added->options.delay <= 0) added->Begin();
}

void RunTweens() {
  auto& list = PerRun<RunningTweens>().list;
  // Tweens that a callback starts wait for the next frame.
  for (const auto& tween : std::vector(list)) {
    // The loop walks a copy, so a tween stopped by an earlier one in the same pass is still met
    // here. While the object is inactive the delay stands still too.
    if (tween->ended || !tween->object || !tween->object->IsActive()) continue;
    const SceneObject& object = *tween->object;
    try {
      tween->Advance(tween->options.unscaled ? Time::RealDelta() : Time::Delta());
    } catch (const std::exception& error) {
      // Ending a tween that threw keeps it from failing and being reported again in each frame.
      tween->ended = true;
      Report(object.Path(), error.what());
    }
  }
  std::erase_if(list, [](const auto& tween) { return tween->ended || !tween->object; });
}

REGISTER_SYSTEM(Phase::kAnimation, RunTweens);

}  // namespace

void Tween::MoveTo(SceneObject& object, Vec3 position, TweenOptions options) {
  const bool local = options.local;
  Start(
      {object, TweenKind::kMove, position,
       [&object, local] { return local ? object.LocalPosition() : object.Position(); },
       [&object, local](Vec3 at) { local ? object.SetLocalPosition(at) : object.SetPosition(at); },
       std::move(options)});
}

void Tween::ScaleTo(SceneObject& object, Vec3 scale, TweenOptions options) {
  Start({object, TweenKind::kScale, scale, [&object] { return object.LocalScale(); },
         [&object](Vec3 value) { object.SetLocalScale(value); }, std::move(options)});
}

void Tween::RotateTo(SceneObject& object, float degrees, TweenOptions options) {
  // A single number travels in x with the other parts zero, so the distance used for speed is the
  // plain difference in degrees.
  Start({object, TweenKind::kRotate, Vec3(degrees, 0, 0),
         [&object] { return Vec3(object.Rotation(), 0, 0); },
         [&object](Vec3 value) { object.SetRotation(value.x); }, std::move(options)});
}

void Tween::ValueTo(SceneObject& object, float from, float to, std::function<void(float)> onUpdate,
                    TweenOptions options) {
  Start({object, TweenKind::kValue, Vec3(to, 0, 0), [from] { return Vec3(from, 0, 0); },
         [onUpdate = std::move(onUpdate)](Vec3 value) { onUpdate(value.x); }, std::move(options)});
}

void Tween::Stop(const SceneObject& object) {
  StopWhere([&](const RunningTween& tween) { return tween.object == &object; });
}

void Tween::Stop(const SceneObject& object, std::string_view name) {
  StopWhere([&](const RunningTween& tween) {
    return tween.object == &object && tween.options.name == name;
  });
}

void Tween::StopNamed(std::string_view name) {
  StopWhere([&](const RunningTween& tween) { return tween.options.name == name; });
}

void Tween::StopAll() {
  StopWhere([](const RunningTween&) { return true; });
}

bool Tween::IsRunning(const SceneObject& object) {
  // Tweens that are still in their delay, or resting on an inactive object, count as running.
  return std::ranges::any_of(PerRun<RunningTweens>().list, [&](const auto& tween) {
    return !tween->ended && tween->object == &object;
  });
}
