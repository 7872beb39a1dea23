// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault in a template, a scene or another XML resource. Its text starts with file and line.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An XML element that remembers where it was written.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    std::string where;  // "file:line"; an override is written elsewhere than its element
  };

  static Element Parse(std::string_view xml, std::string_view fileName);

  const std::string* Find(std::string_view attribute) const;
  std::string Value(std::string_view attribute, std::string_view fallback = "") const;
  const std::string& Require(std::string_view attribute) const;
  void Set(Attribute attribute);
  // Removes the attribute and gives its value.
  std::optional<std::string> Take(std::string_view attribute);
  [[noreturn]] void Fail(std::string_view message) const;

  std::string name;
  std::string where;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
};
