// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/argument.h"
#include "platform/render/animation/track.h"

// Stands for no clip where a clip's index is expected.
inline constexpr size_t kNoClip = SIZE_MAX;

// A call that a clip makes at a fraction of its length.
struct ClipEvent {
  float time = 0;
  std::string method;
  Argument argument;
};

// One state of an animator, with what it shows.
struct Clip {
  std::string name;
  float length = 1;
  float speed = 1;
  float blend = 0;
  bool loop = false;
  std::string next;
  std::string ease = "linear";
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // in the order of their times
  // Found by name once the controller is read.
  size_t nextIndex = kNoClip;
  std::vector<size_t> exits;  // those of the transitions that may leave the clip
};

// A test of a float parameter. In a template: "speed above 0" or "speed below 0.1".
struct FloatCondition {
  bool HoldsFor(float value) const { return above ? value > limit : value < limit; }

  std::string parameter;
  bool above = true;
  float limit = 0;
  size_t index = 0;  // of the parameter among the controller's floats
};

// A way from some clips to another.
struct Transition {
  // What an animator tests, with the names below found once the controller is read.
  std::optional<size_t> triggerIndex;  // among the controller's triggers
  bool atEnd = false;
  size_t toIndex = 0;
  std::vector<FloatCondition> when;

  std::vector<std::string> from;  // empty for any
  std::string to;
  std::string trigger;
};

// A <controller> element as it is read (docs/motion.md).
class AnimatorController {
 public:
  // Both throw LoadError.
  AnimatorController(const Element& element, const FieldContext& context, int depth = 0);
  static AnimatorController Load(std::string_view path, const FieldContext& context, int depth = 0);

  const Clip* Find(std::string_view name) const;
  size_t IndexOf(const Clip& clip) const { return static_cast<size_t>(&clip - clips.data()); }
  // None for a controller that waits to be played.
  const Clip* StartingClip() const;

  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::vector<AnimatedProperty> properties;  // everything that any clip drives
  std::vector<size_t> exitsFromNone;         // those of the transitions without from
  // The parameters that the transitions test, in the order in which an animator keeps them.
  std::vector<std::string> floats;
  std::vector<std::string> triggers;

 private:
  void ReadChildren(const Element& element, const FieldContext& context, int depth);
  Clip ReadClip(Element element, const FieldContext& context, int depth) const;
  Clip CopyOf(const std::string& source, const FieldContext& context, int depth) const;
  void CheckNames(const Element& element) const;
  void NumberProperties();
  void NumberNames();
  void ListExits();

  std::string start_;
};
