// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

class SceneObject;

// The one optional value that goes with a message, a handler or an animation event.
using Argument =
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Ref<SceneObject>>;

// Numbers convert to one another and are read from text. Anything else throws.
void Convert(const Argument& from, bool& to);
void Convert(const Argument& from, int& to);
void Convert(const Argument& from, float& to);
void Convert(const Argument& from, std::string& to);
void Convert(const Argument& from, Vec2& to);
void Convert(const Argument& from, Ref<SceneObject>& to);

template <class Enum>
  requires std::is_enum_v<Enum>
void Convert(const Argument& from, Enum& to) {
  int number = 0;
  Convert(from, number);
  to = static_cast<Enum>(number);
}
