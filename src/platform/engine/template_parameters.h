// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include "platform/engine/element.h"

// The values of one template's parameters, for one use of it.
class TemplateParameters {
 public:
  // Takes the <param> declarations out of the document and their values out of the use.
  TemplateParameters(Element& document, Element& use);

  // Fills in "$name" and "${name}", and drops the elements whose `if` or `unless` says so.
  void ApplyTo(Element& element) const;

 private:
  std::string Substitute(const Element::Attribute& attribute) const;

  std::map<std::string, Element::Attribute, std::less<>> values_;
};
