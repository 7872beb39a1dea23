// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/track.h"

#include "platform/engine/binder.h"
#include "platform/engine/element.h"
#include "platform/engine/resources.h"
#include "platform/render/animation/field_value.h"

namespace {

using Kind = AnimatedProperty::Kind;

// An attribute that names a property without a component, with the type its text is parsed as. A
// relative one is applied to the value the part already has, not put in its place.
struct Shorthand {
  std::string_view attribute;
  Kind kind;
  const std::type_info& type;
  bool relative = false;
};

// The color entry names no component, so Channel::FindField takes the first component that has an
// animatable field of that name.
const Shorthand kShorthands[] = {
    {"move", Kind::kPosition, typeid(Vec2), true},  {"at", Kind::kPosition, typeid(Vec2)},
    {"turn", Kind::kRotation, typeid(float), true}, {"rotation", Kind::kRotation, typeid(float)},
    {"stretch", Kind::kScale, typeid(Vec2), true},  {"scale", Kind::kScale, typeid(Vec2)},
    {"alpha", Kind::kAlpha, typeid(float)},         {"active", Kind::kActive, typeid(bool)},
    {"color", Kind::kField, typeid(Color)},
};

// Anything that begins with "ease" counts, and it is left to Curve to make sense of the rest of
// the word.
bool IsEasing(std::string_view word) {
  return word.starts_with("ease") || word == "linear" || word == "spring" || word == "step";
}

// Makes a component only to learn the field's type, since no scene object is at hand while tracks
// are read. The returned reference outlives that component, because type_info objects last as long
// as the program.
const std::type_info& TypeOfField(const AnimatedProperty& property) {
  const auto component = MakeComponent(property.component);
  if (!component) throw std::invalid_argument("there is no such property or component");
  const std::vector<BoundField> fields = Binder::FieldsOf(*component);
  const auto field = std::ranges::find(fields, property.field, &BoundField::name);
  if (field == fields.end()) throw std::invalid_argument("there is no such field");
  return *field->type;
}

// Reads one attribute of a <track> element.
struct TrackReader {
  using ParseValue = std::function<Vec4(std::string_view)>;

  Track Read(std::string_view attribute, std::string_view text) const {
    // Frames and sprites skip FieldValue, since their key values are indices into the track's own
    // sprites.
    if (attribute == "frames") return ReadFrames(text);
    if (attribute == "sprite") return ReadSprites(text);

    Track track;
    const std::type_info& type = NameProperty(track, attribute);
    const FieldValue* values = FieldValue::For(type);
    if (!values) throw std::invalid_argument("a field of this type cannot be animated");
    // Nothing lies between false and true, so the keys of a bool jump.
    track.keys = ReadKeys(text, type == typeid(bool),
                          [&](std::string_view value) { return values->parse(value, context); });
    return track;
  }

  static const std::type_info& NameProperty(Track& track, std::string_view attribute) {
    // "Light.radius" splits into component "Light" and field "radius". Without a dot, find gives
    // npos, and npos + 1 wraps to 0, so the field is the whole attribute, as "color" needs.
    const size_t dot = attribute.find('.');
    track.property.field = attribute.substr(dot + 1);

    const auto* shorthand = std::ranges::find(kShorthands, attribute, &Shorthand::attribute);
    if (shorthand == std::end(kShorthands)) {
      track.property.component = attribute.substr(0, dot);
      return TypeOfField(track.property);
    }
    track.property.kind = shorthand->kind;
    track.relative = shorthand->relative;
    // Only a kField property is looked up by name. With the name cleared, "move" and "at" on one
    // path compare as the same property.
    if (shorthand->kind != Kind::kField) track.property.field.clear();
    return shorthand->type;
  }

  // Gives each sprite of the sheet an equal stay: four sprites make keys at 0, 0.25, 0.5 and 0.75,
  // and the last is held to the end of the clip.
  Track ReadFrames(std::string_view path) const {
    Track track{.sprites = context.assets.LoadSprites(path), .property{.kind = Kind::kSprite}};
    if (track.sprites.empty()) throw std::invalid_argument("there is no such sheet");
    const auto count = static_cast<float>(track.sprites.size());
    for (float frame = 0; frame < count; ++frame) {
      track.keys.push_back({.time = frame / count, .value = Vec4(frame), .step = true});
    }
    return track;
  }

  Track ReadSprites(std::string_view text) const {
    Track track{.property{.kind = Kind::kSprite}};
    track.keys = ReadKeys(text, true, [&](std::string_view name) {
      // With a sheet of "hero", the name "run" is loaded as "hero#run"; without a sheet the name
      // is the whole path.
      const std::string path = sheet ? fmt::format("{}#{}", *sheet, name) : std::string(name);
      ParseField(track.sprites.emplace_back(), path, context);
      // The sprite was appended just above, so the last index is its own. A name used twice is
      // stored twice.
      return Vec4(static_cast<float>(track.sprites.size() - 1));
    });
    return track;
  }

  // Spread evenly, keys that jump each get an equal stay; others span the clip from end to end.
  std::vector<Track::Key> ReadKeys(std::string_view text, bool jumps,
                                   const ParseValue& parse) const {
    const std::vector<std::string_view> items = SplitList(text);
    if (items.empty()) throw std::invalid_argument("there are no keys");
    // Four keys that jump fall at 0, 0.25, 0.5 and 0.75, and four that ease at 0, 1/3, 2/3 and 1.
    // The minimum of 1 keeps a single key from dividing by zero.
    const size_t shares = jumps ? items.size() : std::max<size_t>(1, items.size() - 1);

    std::vector<Track::Key> keys;
    for (const std::string_view item : items) {
      // Counts all keys before this one, with or without times of their own. Of four jumping keys,
      // if the second is set to 0.9, the third falls at 0.5 and is refused below.
      const float evenTime = static_cast<float>(keys.size()) / static_cast<float>(shares);
      Track::Key key = ReadKey(item, evenTime, parse);
      // Locate relies on this order. Equal times pass, and make the value change at once at that
      // time.
      if (!keys.empty() && key.time < keys.back().time) {
        throw std::invalid_argument("the times of the keys must rise");
      }
      key.step |= jumps;
      keys.push_back(std::move(key));
    }
    return keys;
  }

  Track::Key ReadKey(std::string_view item, float evenTime, const ParseValue& parse) const {
    Track::Key key{.time = evenTime};
    // A time before a colon replaces the even one. It is in the unit of clipLength: "0.5:3" in a
    // clip of length 2 puts the value 3 at 0.25.
    if (const auto parts = SplitList(item, ':'); parts.size() == 2) {
      ParseField(key.time, parts[0], context);
      key.time /= clipLength;
      item = parts[1];
    }

    std::string_view easing = ease;
    // Only the last word can be an easing, so in "1 2 linear" the value is "1 2". A last word that
    // is no easing stays part of the value, and an item of one word is all value.
    if (const size_t blank = item.rfind(' ');
        blank != item.npos && IsEasing(item.substr(blank + 1))) {
      easing = item.substr(blank + 1);
      item = item.substr(0, item.find_last_not_of(' ', blank) + 1);
    }
    key.step = easing == "step";
    if (!key.step) key.ease = Curve(easing);
    key.value = parse(item);
    return key;
  }

  const FieldContext& context;
  float clipLength;
  std::string ease;
  std::optional<std::string> sheet;
};

}  // namespace

// Needs at least one key, which the readers above ensure. With easing keys at 0, 0.5 and 1, a time
// of 0.75 gives key 2 and the ease of 0.5. Times before the first key or after the last hold that
// key.
Track::Place Track::Locate(float time) const {
  if (time < keys.front().time) return {};
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    // Passing over keys already reached also means that two keys at the same time are never
    // divided by their zero distance.
    if (time >= to.time) continue;
    // The step belongs to the key being approached, so the one before it is held until that key's
    // time comes.
    if (to.step) return {i - 1};
    return {i, true, to.ease((time - from.time) / (to.time - from.time))};
  }
  return {keys.size() - 1};
}

// Leaves the values out, as a Place found for one track can then serve another that shows
// different things.
bool Track::IsTimedAs(const Track& other) const {
  return offset == other.offset &&
         std::ranges::equal(keys, other.keys, [](const Key& a, const Key& b) {
           return a.time == b.time && a.step == b.step && a.ease == b.ease;
         });
}

std::vector<Track> ReadTracks(Element element, float clipLength, std::string_view clipEase,
                              const FieldContext& context) {
  // These four are taken before the loop, which reads each attribute left on the element as a
  // property to animate.
  const std::string paths = element.Take("path").value_or(".");
  const std::string offset = element.Take("offset").value_or("0");
  const TrackReader reader{context, clipLength,
                           element.Take("ease").value_or(std::string(clipEase)),
                           element.Take("sheet")};

  std::vector<Track> tracks;
  for (const Element::Attribute& attribute : element.attributes) {
    try {
      Track track = reader.Read(attribute.name, attribute.value);
      ParseField(track.offset, offset, context);
      // Key times are fractions of the clip, so the offset must be one too: 0.5 in a clip of
      // length 2 becomes 0.25.
      track.offset /= clipLength;
      for (const std::string_view path : SplitList(paths.empty() ? "." : std::string_view(paths))) {
        track.property.path = path;
        // Each path gets its own copy of the track, so two paths and two properties make four
        // tracks. Copies for one property stand next to each other and are timed alike.
        tracks.push_back(track);
      }
    } catch (const std::invalid_argument& error) {
      // The readers' messages do not say which attribute was wrong, so its name is added here.
      element.Fail(fmt::format("track.{}: {}", attribute.name, error.what()));
    }
  }
  return tracks;
}
