// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a value of each type is read from a template and carried over to a copy of its object. To
// make a further type bindable, overload ParseField (an attribute) or ParseFieldElement (a child
// element) beside that type, and CopyField if it holds references.

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/event.h"

class AssetLibrary;
class Curve;
struct Element;

// Where a field is being read.
struct FieldContext {
  // The nearest object of that name or path: below the holder first, then below each ancestor.
  // "." is the holder and ".." its parent. Throws when there is none.
  SceneObject& FindObject(std::string_view path) const;
  // That object, or its first component, that `accepts` takes.
  Entity& FindEntity(std::string_view path, bool (*accepts)(Entity&)) const;

  SceneObject& holder;
  AssetLibrary& assets;
};

// From each entity of a copied tree to its counterpart in the copy.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

// All of these throw on a text that they cannot read.
void ParseField(bool& field, std::string_view text, const FieldContext&);
void ParseField(int& field, std::string_view text, const FieldContext&);
void ParseField(float& field, std::string_view text, const FieldContext&);
void ParseField(std::string& field, std::string_view text, const FieldContext&);  // "\n" breaks
void ParseField(Vec2& field, std::string_view text, const FieldContext&);  // "x y", or one for both
void ParseField(Vec3& field, std::string_view text, const FieldContext&);  // z may be left out
void ParseField(Vec4& field, std::string_view text, const FieldContext&);
void ParseField(Rect& field, std::string_view text, const FieldContext&);   // "x y width height"
void ParseField(Color& field, std::string_view text, const FieldContext&);  // "#rrggbb[aa]"
void ParseField(Curve& field, std::string_view text, const FieldContext&);
void ParseField(Event& field, std::string_view text, const FieldContext&);
void ParseField(PicturePtr& field, std::string_view path, const FieldContext&);
void ParseField(SpritePtr& field, std::string_view path, const FieldContext&);
void ParseField(SoundPtr& field, std::string_view path, const FieldContext&);
void ParseField(TemplatePtr& field, std::string_view path, const FieldContext&);

// The trimmed parts of a list; none for a blank text.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');
// Numbers separated by blanks.
std::vector<float> ParseNumbers(std::string_view text);

// By name when the enumeration is described, else by number.
template <class Enum>
  requires std::is_enum_v<Enum>
void ParseField(Enum& field, std::string_view text, const FieldContext& context) {
  std::optional<Enum> named;
  if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto entry) {
      if (text == entry.name) named = entry.value;
    });
  }
  int number = 0;
  if (!named) ParseField(number, text, context);
  field = named.value_or(static_cast<Enum>(number));
}

template <class T>
void ParseField(Ref<T>& field, std::string_view path, const FieldContext& context) {
  constexpr auto accepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
  field = path.empty() ? nullptr : static_cast<T*>(&context.FindEntity(path, accepts));
}

template <class T>
concept TextField = requires(T& field, std::string_view text, const FieldContext& context) {
  ParseField(field, text, context);
};

template <TextField T>
void ParseField(std::optional<T>& field, std::string_view text, const FieldContext& context) {
  field.reset();
  if (!text.empty()) ParseField(field.emplace(), text, context);
}

template <TextField T>
void ParseField(std::vector<T>& field, std::string_view text, const FieldContext& context) {
  field.clear();
  for (const std::string_view item : SplitList(text)) {
    T value{};
    ParseField(value, item, context);
    field.push_back(std::move(value));
  }
}

class Binder;

// A plain record with a Bind of its own, written as a child element named after the field.
template <class T>
concept BoundRecord = requires(T& record, Binder& bind) { record.Bind(bind); };

template <class T>
  requires(!BoundRecord<T>)
void CopyField(T& to, const T& from, const CopyMap&) {
  to = from;
}

// A reference into the copied tree moves to the copy; one that points outside stays.
template <class T>
void CopyField(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
  const auto copy = copies.find(from.Get());
  to = copy == copies.end() ? from.Get() : static_cast<T*>(copy->second);
}

void CopyField(Event& to, const Event& from, const CopyMap& copies);
