// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/curve.h"

struct Element;
struct FieldContext;

// Something about one object that a clip can drive.
struct AnimatedProperty {
  enum class Kind { kPosition, kRotation, kScale, kAlpha, kActive, kSprite, kField };

  bool operator==(const AnimatedProperty&) const = default;

  std::string path;
  Kind kind = Kind::kField;
  std::string component;  // of a field; empty for the first component that has it
  std::string field;
};

// The course of one property over a clip. Times are fractions of the clip's length, and a value of
// any type is packed into a Vec4.
struct Track {
  struct Key {
    float time = 0;
    Vec4 value{0};
    Curve ease;  // of the way to this key
    bool step = false;
  };

  // Where a time falls: on one key, or eased from the key before it to it.
  struct Place {
    size_t key = 0;
    bool between = false;
    float weight = 0;
  };

  Place Locate(float time) const;
  Vec4 ValueAt(Place place) const {
    if (!place.between) return keys[place.key].value;
    return Mix(keys[place.key - 1].value, keys[place.key].value, place.weight);
  }
  // Keys at the same times, with the same easings, fall at the same places.
  bool IsTimedAs(const Track& other) const;

  // What a pose reads in every frame comes first.
  size_t channel = 0;  // the property's index in the controller
  bool relative = false;
  bool timedAsPrevious = false;  // as the track before it in its clip
  float offset = 0;
  std::vector<Key> keys;
  std::vector<SpritePtr> sprites;  // a sprite key's value is an index into these
  AnimatedProperty property;
};

// The tracks of one <track> element, one for each of its paths and properties. Throws LoadError.
std::vector<Track> ReadTracks(Element element, float clipLength, std::string_view clipEase,
                              const FieldContext& context);
