// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/engine/math.h"

struct FieldContext;

// Packs the values of one type of bound field into a Vec4, in which animation mixes them.
struct FieldValue {
  // None for a type that cannot be animated.
  static const FieldValue* For(const std::type_info& type);

  const std::type_info& type;
  Vec4 (*parse)(std::string_view text, const FieldContext& context);
  Vec4 (*read)(const void* field);
  void (*write)(void* field, Vec4 value);
};
