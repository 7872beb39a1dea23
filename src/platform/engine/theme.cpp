// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/theme.h"

#include "platform/engine/element.h"
#include "platform/engine/resources.h"

namespace {

// Finds theme entries by scanning the children of the "Theme" resource's root on each call, in
// document order, so the first match wins. Colours and styles share this search. Without the
// resource, Style returns null while ColorValue throws, just as for an unknown name.
const Element* FindEntry(std::string_view kind, std::string_view name, std::string_view element) {
  const auto theme = Resources().LoadXml("Theme");
  if (!theme) return nullptr;
  for (const Element& entry : theme->children) {
    if (entry.name != kind || entry.Require("name") != name) continue;
    if (entry.Value("element") == element) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string_view Theme::ColorValue(std::string_view name) {
  const Element* color = FindEntry("color", name, "");
  if (!color) throw std::invalid_argument(fmt::format("the theme has no colour \"{}\"", name));
  // A view, not a copy, so it must not outlive the text it points into.
  return color->Require("value");
}

const Element* Theme::Style(std::string_view element, std::string_view name) {
  return FindEntry("style", name, element);
}
