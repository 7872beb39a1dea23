// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/element.h"

class AssetLibrary;

// Resolves the includes, theme elements, parameters and overrides of a template's document, leaving
// only <object> elements and components. Throws LoadError.
Element ExpandTemplate(const Element& document, AssetLibrary& assets);

inline bool IsComponentElement(const Element& element) {
  return element.name[0] >= 'A' && element.name[0] <= 'Z';
}
