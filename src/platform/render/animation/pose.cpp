// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/pose.h"

#include "platform/render/animation/animator_controller.h"

namespace {

using Kind = AnimatedProperty::Kind;

// Before its offset has passed, a track of a looping clip shows the end of its previous round:
// time 0.25 with offset 0.5 gives -0.25, which wraps to 0.75. Without looping the time stays
// negative, and Track::Locate holds the first key.
float LocalTime(const Track& track, float time, bool loop) {
  time -= track.offset;
  return loop && time < 0 ? time - std::floor(time) : time;
}

}  // namespace

Pose::Pose(SceneObject& root, const std::vector<AnimatedProperty>& properties) {
  parts_.reserve(properties.size());
  for (const AnimatedProperty& property : properties) {
    // Even a part that is lacking takes its place here, because Track::channel indexes parts_ in
    // the order of the properties.
    Part& part = parts_.emplace_back(Channel(root, property));
    part.lacking = !part.channel.IsLive();
    if (part.lacking) continue;
    part.rest = part.channel.Read();
    part.shown = part.rest;
    if (property.kind == Kind::kSprite) part.restSprite = part.channel.ReadSprite();
  }
}

// Starts from the values last written, so a blend begun in the middle of another goes on without a
// jump. A length of zero means no blend, and Write then never divides by it.
void Pose::BeginBlend(float seconds) {
  blendLength_ = seconds;
  blendLeft_ = seconds;
  for (Part& part : parts_) part.blendFrom = part.shown;
}

void Pose::Show(const Clip* clip, float time) {
  // Counting up first makes the number at least 1, so a part with sampled at 0 has not been driven
  // yet.
  ++shows_;
  if (clip) SampleTracks(*clip, time);
  for (Part& part : parts_) {
    const bool tracked = part.sampled == shows_;
    if (!tracked) {
      // A part that loses its track is still written until a Write outside a blend has put it back
      // to rest. After that it is left alone.
      if (part.atRest) continue;
      part.wanted = part.rest;
      part.wantedSprite = &part.restSprite;
    }
    if (part.channel.IsLive()) Write(part, tracked);
  }
}

void Pose::SampleTracks(const Clip& clip, float time) {
  // Tracks that are timed alike mostly come one after another, as the paths of one element do.
  std::optional<Track::Place> place;
  for (const Track& track : clip.tracks) {
    if (!track.timedAsPrevious) place.reset();
    Part& part = parts_[track.channel];
    if (part.lacking) continue;
    if (!place) place = track.Locate(LocalTime(track, time, clip.loop));
    Sample(part, track, *place);
  }
}

void Pose::Sample(Part& part, const Track& track, Track::Place place) {
  const Vec4 value = track.ValueAt(place);
  // The first track to reach a part in this Show starts it from rest, and later ones build on
  // that: rest 1 with moves of 2 and 3 gives 6. An absolute track replaces what came before it.
  if (part.sampled != shows_) {
    part.sampled = shows_;
    part.wanted = part.rest;
    part.wantedSprite = &part.restSprite;
  }
  const Kind kind = part.channel.GetKind();
  if (kind == Kind::kSprite) {
    part.wantedSprite = &track.sprites[static_cast<size_t>(value.x)];
  } else if (!track.relative) {
    part.wanted = value;
  } else {
    part.wanted = kind == Kind::kScale ? part.wanted * value : part.wanted + value;
  }
}

void Pose::Write(Part& part, bool tracked) const {
  const Kind kind = part.channel.GetKind();
  // Being active is either on or off, so it changes at once.
  const bool blending = blendLeft_ > 0 && kind != Kind::kActive;
  part.atRest = !tracked && !blending;
  if (kind == Kind::kSprite) return part.channel.WriteSprite(*part.wantedSprite);

  // The old value's share shrinks as time runs out: with 0.3 of 0.4 seconds left it is 0.75.
  part.shown = blending ? Mix(part.wanted, part.blendFrom, blendLeft_ / blendLength_) : part.wanted;
  part.channel.Write(part.shown);
}
