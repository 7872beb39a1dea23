// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/container/small_vector.hpp>

#include "platform/engine/component.h"

class AnimatorController;
class Pose;
struct Clip;
struct Element;
struct FieldContext;
struct Transition;

// Clips and the transitions between them, shared by every animator that plays them.
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;
void ParseField(AnimatorControllerPtr& field, std::string_view path, const FieldContext&);
void ParseFieldElement(AnimatorControllerPtr& field, const Element& element, const FieldContext&);

// Plays one clip at a time on the objects below it (docs/motion.md). Deactivating its object takes
// it back to the starting clip and clears its parameters; disabling it only holds the pose.
class Animator : public Component {
 public:
  const AnimatorControllerPtr& Controller() const { return controller_; }
  // Returns to the rest pose and starts afresh.
  void SetController(AnimatorControllerPtr controller);

  // From the beginning, also when it is playing already. An unknown name is reported.
  void Play(const std::string& state);
  // From the end back to the beginning, without events or transitions.
  void PlayReversed(const std::string& state);
  bool HasState(std::string_view state) const;
  // Empty while nothing plays.
  std::string_view State() const;
  // The name of the controller's first clip, for an animator that has only one.
  std::string FirstState() const;
  // The seconds that a clip takes at animator speed 1; 0 for an unknown one.
  float ClipLength(std::string_view state) const;
  // How many times the current clip has played. It grows past 1, whether the clip loops or not.
  float NormalizedTime() const { return static_cast<float>(time_); }

  // A trigger that no transition uses is not kept.
  void SetTrigger(const std::string& name) { SetTriggerTo(name, true); }
  void ResetTrigger(const std::string& name) { SetTriggerTo(name, false); }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Runs on by that much time. The engine does so once a frame.
  void Advance(float seconds);

  void Bind(Binder& bind) override;

  float speed = 1;  // 0 freezes
  bool unscaled = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Forget();
  void BeginIfNew();
  void Jump(const std::string& state, bool reversed);
  void Enter(const Clip* clip);
  void SetTriggerTo(const std::string& name, bool set);
  bool TakeTransition();
  bool Allows(const Transition& transition, size_t clip) const;
  // Stops at the clip's first end, and gives the seconds that are left then.
  float RunClip(float seconds);
  // Says whether the clip is still playing afterwards.
  bool SendEventsUntil(double time);
  void ShowPose();

  AnimatorControllerPtr controller_;
  std::shared_ptr<Pose> pose_;
  // By the controller's own lists; they grow to them when they are first set.
  boost::container::small_vector<bool, 8> triggers_;
  boost::container::small_vector<float, 4> floats_;
  std::vector<std::pair<std::string, float>> otherFloats_;  // that no transition tests

  const Clip* clip_ = nullptr;
  bool begun_ = false;
  bool reversed_ = false;
  double time_ = 0;        // in lengths of the clip, since it was entered
  size_t eventsSent_ = 0;  // since then, over all rounds
  int entries_ = 0;        // tells whether an event's handler has changed the clip
  // No transition can be taken until a parameter, the clip or the clip's first end comes.
  bool settled_ = false;
};
