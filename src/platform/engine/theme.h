// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

struct Element;

// The named colours and styles of the resource "Theme".
struct Theme {
  // The colour's "#rrggbb" text. Throws std::invalid_argument for an unknown name.
  static std::string_view ColorValue(std::string_view name);
  // None when the element has no style of that name.
  static const Element* Style(std::string_view element, std::string_view name);
};
