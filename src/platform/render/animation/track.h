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

  Vec4 Sample(float time) const;

  AnimatedProperty property;
  size_t channel = 0;  // the property's index in the controller
  bool relative = false;
  float offset = 0;
  std::vector<Key> keys;
  std::vector<SpritePtr> sprites;  // a sprite key's value is an index into these
};

// The tracks of one <track> element, one for each of its paths and properties. Throws LoadError.
std::vector<Track> ReadTracks(Element element, float clipLength, std::string_view clipEase,
                              const FieldContext& context);
