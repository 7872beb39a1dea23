// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/animator.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/roster.h"
#include "platform/engine/system.h"
#include "platform/render/animation/animator_controller.h"
#include "platform/render/animation/pose.h"

namespace {

// What SetController lets go of may still be in use further up the stack, by the Advance or the
// ShowPose whose event or hook called it. It stays until the animators' next round.
struct RetiredAnimation {
  // The pointers are to const void so that poses and controllers fit in one list; each is still
  // destroyed as what it is.
  std::vector<std::shared_ptr<const void>> items;
};

void RunAnimators() {
  PerRun<RetiredAnimation>().items.clear();
  Roster<Animator>::ForEach([](Animator& animator) {
    animator.Advance(animator.unscaled ? Time::RealDelta() : Time::Delta());
  });
}

REGISTER_SYSTEM(Phase::kAnimation, RunAnimators);

using NamedFloat = std::pair<std::string, float>;

std::optional<size_t> IndexIn(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<size_t>(found - names.begin());
}

// A parameter that has not been set yet is 0.
template <class Floats>
float FloatAt(const Floats& floats, size_t index) {
  return index < floats.size() ? floats[index] : 0;
}

void Send(const ClipEvent& event, Ref<SceneObject> receiver) {
  // The event climbs from the animator's object through its parents until SendMessage gives true
  // or there is no parent left.
  while (receiver && !receiver->SendMessage(event.method, event.argument)) {
    receiver = receiver->Parent();
  }
}

}  // namespace

void Animator::SetController(AnimatorControllerPtr controller) {
  std::vector<std::shared_ptr<const void>>& retired = PerRun<RetiredAnimation>().items;
  // The pose leaves pose_ before anything else happens, so Forget cannot blend it and ShowPose
  // builds a new one from the new controller's properties.
  if (const auto pose = std::exchange(pose_, nullptr)) {
    retired.push_back(pose);
    pose->BeginBlend(0);
    pose->Show(nullptr, 0);
  }
  retired.push_back(std::exchange(controller_, std::move(controller)));
  // The clip pointer and the parameter indexes belong to the old controller and mean nothing in
  // the new one.
  Forget();
  ShowPose();
}

void Animator::Play(const std::string& state) {
  Jump(state, false);
}

void Animator::PlayReversed(const std::string& state) {
  Jump(state, true);
}

void Animator::Jump(const std::string& state, bool reversed) {
  if (!HasState(state)) return Report(*this, fmt::format("there is no clip \"{}\"", state));
  Enter(controller_->Find(state));
  // Enter clears reversed_, so this has to follow it.
  reversed_ = reversed;
  ShowPose();
}

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->Find(state);
}

std::string_view Animator::State() const {
  return clip_ ? std::string_view(clip_->name) : std::string_view();
}

std::string Animator::FirstState() const {
  return controller_ && !controller_->clips.empty() ? controller_->clips.front().name : "";
}

float Animator::ClipLength(std::string_view state) const {
  const Clip* clip = controller_ ? controller_->Find(state) : nullptr;
  // A clip of length 2 at speed 4 takes 0.5 seconds.
  return clip ? clip->length / clip->speed : 0;
}

void Animator::SetTriggerTo(const std::string& name, bool set) {
  const auto index = controller_ ? IndexIn(controller_->triggers, name) : std::nullopt;
  if (!index) return;
  triggers_.resize(controller_->triggers.size());
  triggers_[*index] = set;
  settled_ = false;
}

void Animator::SetFloat(const std::string& name, float value) {
  // Floats that a transition tests are kept by index. The rest, or all of them without a
  // controller, are kept by name so that GetFloat can still return them.
  if (const auto index = controller_ ? IndexIn(controller_->floats, name) : std::nullopt) {
    floats_.resize(controller_->floats.size());
    floats_[*index] = value;
    settled_ = false;
    return;
  }
  const auto other = std::ranges::find(otherFloats_, name, &NamedFloat::first);
  if (other == otherFloats_.end()) {
    otherFloats_.emplace_back(name, value);
  } else {
    other->second = value;
  }
}

float Animator::GetFloat(const std::string& name) const {
  if (const auto index = controller_ ? IndexIn(controller_->floats, name) : std::nullopt) {
    return FloatAt(floats_, *index);
  }
  const auto other = std::ranges::find(otherFloats_, name, &NamedFloat::first);
  return other == otherFloats_.end() ? 0 : other->second;
}

void Animator::OnEnable() {
  Roster<Animator>::Join(*this);
  ShowPose();
}

void Animator::OnDisable() {
  Roster<Animator>::Leave(*this);
  // This tells a deactivated object from a disabled component, which keeps its clip, time and
  // parameters.
  if (!Owner().IsActive()) Forget();
}

void Animator::Forget() {
  Enter(nullptr);
  // Enter has just set begun_, so it must be cleared afterwards for BeginIfNew to pick the
  // starting clip.
  begun_ = false;
  triggers_.clear();
  floats_.clear();
  otherFloats_.clear();
}

void Animator::BeginIfNew() {
  if (!begun_) Enter(controller_->StartingClip());
}

void Animator::Enter(const Clip* clip) {
  // The first clip after a fresh start appears at once; blending is for a change from something
  // already begun.
  if (pose_) pose_->BeginBlend(clip && begun_ ? clip->blend : 0);
  clip_ = clip;
  // Set even when there is no clip, so that a controller without a starting clip is not begun
  // again every frame.
  begun_ = true;
  reversed_ = false;
  time_ = 0;
  eventsSent_ = 0;
  ++entries_;
  settled_ = false;
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  BeginIfNew();
  // Parameters set since the last frame take effect before any time passes, even at speed 0.
  TakeTransition();

  float left = seconds * speed;
  if (pose_ && left > 0) pose_->AdvanceBlend(left);
  while (clip_ && left > 0) left = RunClip(left);
  ShowPose();
}

float Animator::RunClip(float seconds) {
  const double rate = clip_->speed / double{clip_->length};
  const double goal = time_ + seconds * rate;
  const bool reachesEnd = time_ < 1 && goal >= 1;
  const double stop = reachesEnd ? 1 : goal;
  // When an event has changed the clip or disabled the animator, the rest of this step is dropped.
  if (!reversed_ && !SendEventsUntil(stop)) return 0;

  // Events run before this, with time_ still at the start of the step, so they cannot set off an
  // atEnd transition ahead of the first end.
  time_ = stop;
  if (reachesEnd) {
    settled_ = false;
    TakeTransition();
  }
  return static_cast<float>((goal - stop) / rate);
}

bool Animator::SendEventsUntil(double time) {
  const std::vector<ClipEvent>& events = clip_->events;
  const int entry = entries_;
  while (!events.empty()) {
    // The count runs on over the rounds: with 2 events and 3 sent, the next is the second event of
    // round 1, due at 1 plus its time. A clip that does not loop sends only round 0.
    const size_t round = eventsSent_ / events.size();
    const ClipEvent& event = events[eventsSent_ % events.size()];
    if ((round > 0 && !clip_->loop) || static_cast<double>(round) + event.time > time) break;

    // Counted before the call, so that a handler that advances the animator does not send the same
    // event again.
    ++eventsSent_;
    Send(event, Owner());
    // The count of entries also reveals a restart of the same clip. It is tested first because a
    // handler may have removed the controller, which TakeTransition needs.
    if (entries_ != entry || !IsActiveAndEnabled() || TakeTransition()) return false;
  }
  return true;
}

bool Animator::TakeTransition() {
  if (reversed_ || settled_) return false;
  const size_t clip = clip_ ? controller_->IndexOf(*clip_) : kNoClip;
  // The exits are in order of precedence, and the first that is allowed wins. Only the trigger of
  // that one is used up; others stay set.
  for (const size_t exit : clip_ ? clip_->exits : controller_->exitsFromNone) {
    const Transition& transition = controller_->transitions[exit];
    if (!Allows(transition, clip)) continue;
    if (transition.triggerIndex) triggers_[*transition.triggerIndex] = false;
    Enter(&controller_->clips[transition.toIndex]);
    return true;
  }
  // With no exit open, the clip moves on to its next one only if it has ended, does not loop and
  // names one. Otherwise nothing can change until settled_ is cleared, and later calls return
  // early.
  settled_ = !clip_ || time_ < 1 || clip_->loop || clip_->nextIndex == kNoClip;
  if (settled_) return false;
  Enter(&controller_->clips[clip_->nextIndex]);
  return true;
}

bool Animator::Allows(const Transition& transition, size_t clip) const {
  const std::optional<size_t> trigger = transition.triggerIndex;
  // The list grows only when a trigger is first set, so an index beyond it means not set.
  if (trigger && (*trigger >= triggers_.size() || !triggers_[*trigger])) return false;
  if (transition.atEnd && time_ < 1) return false;
  // A condition that stays true must not restart its clip in every frame.
  if (!trigger && !transition.atEnd && transition.toIndex == clip) return false;
  // No conditions count as fulfilled. A float never set is 0, so "speed below 0.1" holds from the
  // start.
  return std::ranges::all_of(transition.when, [&](const FloatCondition& condition) {
    return condition.HoldsFor(FloatAt(floats_, condition.index));
  });
}

void Animator::ShowPose() {
  if (!controller_ || !IsActiveAndEnabled()) return;
  BeginIfNew();
  if (!pose_) pose_ = std::make_shared<Pose>(Owner(), controller_->properties);

  const bool wraps = clip_ && clip_->loop;
  // At 2.25 a looping clip shows 0.25 and any other holds its end at 1. Played in reverse, 0.25
  // shows the point 0.75.
  const double time = wraps ? time_ - std::floor(time_) : std::min(time_, 1.0);
  pose_->Show(clip_, static_cast<float>(reversed_ ? 1 - time : time));
}

void Animator::Bind(Binder& bind) {
  bind.Optional("controller", controller_);
  BIND_FIELD(speed);
  BIND_FIELD(unscaled);
  BIND_METHOD(Play);
  BIND_METHOD(SetTrigger);
}

REGISTER_COMPONENT(Animator);
