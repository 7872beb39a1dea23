// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/animator_controller.h"

#include "platform/engine/binder.h"
#include "platform/engine/element.h"
#include "platform/engine/resources.h"
#include "platform/render/animation/animator.h"

// Reads a <controller> element into clips and transitions, and gives them indexes so that an
// animator need not look up names while it runs. The constructor takes over the controller named
// in extends, reads its own children on top, checks the names of clips and then numbers them. The
// check must come before the numbering, which dereferences what Find returns. Reading is
// recursive, since both extends and a clip's from can load further controllers.
void ParseField(FloatCondition& field, std::string_view text, const FieldContext& context) {
  const std::vector<std::string_view> words = SplitList(text, ' ');
  if (words.size() != 3 || (words[1] != "above" && words[1] != "below")) {
    throw std::invalid_argument("a condition is \"NAME above NUMBER\" or \"NAME below NUMBER\"");
  }
  field.parameter = words[0];
  field.above = words[1] == "above";
  ParseField(field.limit, words[2], context);
}

namespace {

constexpr int kDeepestNesting = 16;
// An empty start already means the first clip, so starting with nothing needs a word of its own.
constexpr std::string_view kNoStart = "none";

struct ControllerAttributes {
  void Bind(Binder& bind) {
    BIND_FIELD(extends);
    BIND_FIELD(start);
  }

  std::string extends;
  std::string start;
};

// Deriving from Clip lets the attributes be read straight into a clip's fields; assigning the
// result to a Clip keeps just that part.
struct ClipAttributes : Clip {
  void Bind(Binder& bind) {
    BIND_FIELD(name);
    BIND_FIELD(length);
    BIND_FIELD(speed);
    BIND_FIELD(blend);
    BIND_FIELD(loop);
    BIND_FIELD(next);
    BIND_FIELD(ease);
  }
};

struct EventAttributes {
  void Bind(Binder& bind) {
    BIND_FIELD(at);
    BIND_FIELD(call);
    BIND_FIELD(argument);
  }

  float at = 0;
  std::string call;
  // Optional, so that an empty argument differs from none at all.
  std::optional<std::string> argument;
};

struct TransitionAttributes : Transition {
  void Bind(Binder& bind) {
    BIND_FIELD(from);
    BIND_FIELD(to);
    BIND_FIELD(trigger);
    BIND_FIELD(when);
    BIND_FIELD(atEnd);
  }
};

template <class Attributes>
Attributes ReadAttributes(const Element& element, const FieldContext& context,
                          Attributes attributes = {}) {
  // Only the element's name, place and attributes are passed on. The children are left to the
  // caller, which knows which ones belong there.
  ParseFieldElement(attributes, {element.name, element.where, element.attributes}, context);
  return attributes;
}

ClipEvent ReadEvent(const Element& element, float clipLength, const FieldContext& context) {
  const auto event = ReadAttributes<EventAttributes>(element, context);
  // Both ends of the clip are allowed. The position is then stored as a fraction: at 0.5 in a clip
  // of length 2 becomes 0.25.
  if (event.at < 0 || event.at > clipLength) element.Fail("the event lies outside its clip");
  return {event.at / clipLength, element.Require("call"),
          event.argument ? Argument(*event.argument) : Argument()};
}

[[noreturn]] void RefuseChild(const Element& child) {
  child.Fail(fmt::format("<{}> does not belong here", child.name));
}

// Gives a complaint about a name its place in the file.
template <class Look>
auto LookUp(const Element& element, Look look) {
  try {
    return look();
  } catch (const std::invalid_argument& error) {
    element.Fail(error.what());
  }
}

// The index of a name in the list, which gains it if it is new.
size_t Number(std::vector<std::string>& names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<size_t>(found - names.begin());
  names.push_back(name);
  return names.size() - 1;
}

}  // namespace

AnimatorController::AnimatorController(const Element& element, const FieldContext& context,
                                       int depth) {
  if (element.name != "controller") element.Fail("this is not a <controller>");
  // Each load through extends or from goes one level deeper. A controller that leads back to
  // itself would load without end, and fails here at depth 17.
  if (depth > kDeepestNesting) element.Fail("this controller refers to itself");

  const auto attributes = ReadAttributes<ControllerAttributes>(element, context);
  // The base is copied whole, including its start and its index tables. The steps below rebuild
  // the tables, because the children may replace clips and add transitions.
  if (!attributes.extends.empty()) {
    *this = LookUp(element, [&] { return Load(attributes.extends, context, depth + 1); });
  }
  // Without a start of its own the controller keeps the one of its base.
  if (!attributes.start.empty()) start_ = attributes.start;
  ReadChildren(element, context, depth);
  CheckNames(element);
  NumberProperties();
  NumberNames();
}

AnimatorController AnimatorController::Load(std::string_view path, const FieldContext& context,
                                            int depth) {
  const auto document = context.assets.LoadXml(path);
  if (!document) throw std::invalid_argument(fmt::format("there is no controller \"{}\"", path));
  return AnimatorController(*document, context, depth);
}

const Clip* AnimatorController::Find(std::string_view name) const {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  return clip == clips.end() ? nullptr : &*clip;
}

const Clip* AnimatorController::StartingClip() const {
  // With the start "none", Find gives null unless a clip bears that name. Without any clips the
  // result is null too.
  return start_.empty() && !clips.empty() ? &clips.front() : Find(start_);
}

void AnimatorController::ReadChildren(const Element& element, const FieldContext& context,
                                      int depth) {
  // The inherited transitions are set aside and appended after the controller's own. An animator
  // takes the first one that is allowed, so the own ones win over those of the base.
  const std::vector<Transition> inherited = std::exchange(transitions, {});
  for (const Element& child : element.children) {
    if (child.name == "transition") {
      transitions.push_back(ReadAttributes<TransitionAttributes>(child, context));
    } else if (child.name == "clip") {
      Clip clip = ReadClip(child, context, depth);
      // A clip with a known name takes the place of the old one, so the order stays, and with it
      // the first clip, which is where an animator starts by default.
      const auto replaced = std::ranges::find(clips, clip.name, &Clip::name);
      (replaced == clips.end() ? clips.emplace_back() : *replaced) = std::move(clip);
    } else {
      RefuseChild(child);
    }
  }
  transitions.insert(transitions.end(), inherited.begin(), inherited.end());
}

Clip AnimatorController::ReadClip(Element element, const FieldContext& context, int depth) const {
  Clip clip;
  // ClipAttributes has no field for from, so it is taken out here, from this method's own copy of
  // the element.
  if (const auto source = element.Take("from")) {
    clip = LookUp(element, [&] { return CopyOf(*source, context, depth); });
  }
  // The copied clip is the starting point and the element's attributes are written over it. Its
  // tracks and events stay, and the children below add to them. Since event times are fractions,
  // they stretch with a new length: 0.25 is 0.5 seconds into a length of 2, but 1 second into a
  // length of 4.
  clip = ReadAttributes(element, context, ClipAttributes{std::move(clip)});
  if (clip.name.empty()) element.Fail("a clip needs a name");
  // Both are divisors later, for event times and while the clip plays.
  if (clip.length <= 0 || clip.speed <= 0) element.Fail("length and speed must be above 0");

  for (const Element& child : element.children) {
    if (child.name == "track") {
      std::ranges::move(ReadTracks(child, clip.length, clip.ease, context),
                        std::back_inserter(clip.tracks));
    } else if (child.name == "event") {
      clip.events.push_back(ReadEvent(child, clip.length, context));
    } else {
      RefuseChild(child);
    }
  }
  // An animator stops at the first event that is not due yet, so they must be in order. Events at
  // the same time keep the order in which they were read, copied ones first.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  // Runs after all tracks are in, since each is compared with its neighbour in the final list.
  for (size_t i = 1; i < clip.tracks.size(); ++i) {
    clip.tracks[i].timedAsPrevious = clip.tracks[i].IsTimedAs(clip.tracks[i - 1]);
  }
  return clip;
}

Clip AnimatorController::CopyOf(const std::string& source, const FieldContext& context,
                                int depth) const {
  // "walk" and "#walk" both name a clip of this controller: without a hash, npos + 1 wraps to 0
  // and the whole text is the name. "other#walk" loads the controller "other" and asks it for
  // "#walk". Only inherited clips and those read so far can be found here.
  const size_t hash = source.find('#');
  if (hash != 0 && hash != source.npos) {
    return Load(source.substr(0, hash), context, depth + 1)
        .CopyOf(source.substr(hash), context, depth);
  }
  const Clip* clip = Find(source.substr(hash + 1));
  if (!clip) throw std::invalid_argument(fmt::format("there is no clip \"{}\"", source));
  return *clip;
}

// Runs when all clips are read, so next, from and to may name clips that come later in the
// element.
void AnimatorController::CheckNames(const Element& element) const {
  const auto check = [&](std::string_view name) {
    if (!Find(name)) element.Fail(fmt::format("there is no clip \"{}\"", name));
  };
  if (!start_.empty() && start_ != kNoStart) check(start_);
  for (const Clip& clip : clips) {
    if (!clip.next.empty()) check(clip.next);
  }
  for (const Transition& transition : transitions) {
    std::ranges::for_each(transition.from, check);
    check(transition.to);
  }
}

void AnimatorController::NumberProperties() {
  properties.clear();
  for (Clip& clip : clips) {
    for (Track& track : clip.tracks) {
      // A property that is not in the list yet gives the distance to its end, which is the index
      // that push_back then fills: with 2 properties known, a new one gets channel 2. Tracks that
      // drive the same property share a channel, across clips too.
      track.channel = std::ranges::find(properties, track.property) - properties.begin();
      if (track.channel == properties.size()) properties.push_back(track.property);
    }
  }
}

void AnimatorController::NumberNames() {
  const auto index = [&](std::string_view name) { return IndexOf(*Find(name)); };
  // Inherited transitions still carry indexes into the lists of the base, so lists and indexes are
  // made anew together.
  floats.clear();
  triggers.clear();
  for (Clip& clip : clips) clip.nextIndex = clip.next.empty() ? kNoClip : index(clip.next);
  for (Transition& transition : transitions) {
    transition.toIndex = index(transition.to);
    transition.triggerIndex.reset();
    if (!transition.trigger.empty()) transition.triggerIndex = Number(triggers, transition.trigger);
    for (FloatCondition& condition : transition.when) {
      condition.index = Number(floats, condition.parameter);
    }
  }
  ListExits();
}

void AnimatorController::ListExits() {
  exitsFromNone.clear();
  for (Clip& clip : clips) clip.exits.clear();
  // Walking the transitions in order keeps each list of exits in order of precedence.
  for (size_t i = 0; i < transitions.size(); ++i) {
    const std::vector<std::string>& from = transitions[i].from;
    // A transition without from may leave every clip, its own target included, and also the state
    // in which nothing plays.
    if (from.empty()) exitsFromNone.push_back(i);
    for (Clip& clip : clips) {
      if (from.empty() || std::ranges::count(from, clip.name)) clip.exits.push_back(i);
    }
  }
}

void ParseField(AnimatorControllerPtr& field, std::string_view path, const FieldContext& context) {
  // Emptied first, so the field holds no earlier controller if the path is empty or loading
  // throws.
  field.reset();
  if (path.empty()) return;
  field = std::make_shared<AnimatorController>(AnimatorController::Load(path, context));
}

void ParseFieldElement(AnimatorControllerPtr& field, const Element& element,
                       const FieldContext& context) {
  // The element is named after the field that it sets.
  Element controller = element;
  // The constructor accepts no other name, so the copy is renamed.
  controller.name = "controller";
  field = std::make_shared<AnimatorController>(controller, context);
}
