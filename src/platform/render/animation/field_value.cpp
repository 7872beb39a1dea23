// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/field_value.h"

#include "platform/engine/field.h"

namespace {

// Fills the unused places with zeros, so a Vec2 of (3, 4) becomes (3, 4, 0, 0). Unpack must read
// the same places back.
template <class T>
Vec4 Pack(const T& value) {
  if constexpr (std::same_as<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else if constexpr (std::same_as<T, Vec3>) {
    return Vec4(value, 0);
  } else if constexpr (std::same_as<T, Vec2>) {
    return Vec4(value, 0, 0);
  } else {
    return Vec4(static_cast<float>(value));
  }
}

template <class T>
T Unpack(Vec4 value) {
  if constexpr (std::same_as<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else if constexpr (std::integral<T>) {
    // Mixing leaves fractions, so whole numbers are rounded, not cut off: 2.6 becomes 3. A bool
    // comes this way too, with 0.4 as false and 0.6 as true.
    return static_cast<T>(std::lround(value.x));
  } else if constexpr (std::same_as<T, float>) {
    return value.x;
  } else {
    return T(value);
  }
}

template <class T>
FieldValue Describe() {
  const auto parse = [](std::string_view text, const FieldContext& context) {
    T value{};
    ParseField(value, text, context);
    return Pack(value);
  };
  // The casts are unchecked, so the field passed in must really be a T.
  return {typeid(T), parse, [](const void* field) { return Pack(*static_cast<const T*>(field)); },
          [](void* field, Vec4 value) { *static_cast<T*>(field) = Unpack<T>(value); }};
}

}  // namespace

const FieldValue* FieldValue::For(const std::type_info& type) {
  // Built at the first call and kept until the program ends, so a Channel may hold on to the
  // pointer it gets.
  static const FieldValue kAll[] = {Describe<float>(), Describe<int>(),  Describe<bool>(),
                                    Describe<Vec2>(),  Describe<Vec3>(), Describe<Color>()};
  for (const FieldValue& each : kAll) {
    if (each.type == type) return &each;
  }
  return nullptr;
}
