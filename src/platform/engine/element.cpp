// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/element.h"

#include <pugixml.hpp>

namespace {

// Turns offsets into "file:line". Nodes are asked for in document order.
class Locator {
 public:
  Locator(std::string_view text, std::string_view fileName) : text_(text), fileName_(fileName) {}

  std::string At(size_t offset) {
    for (; offset_ < std::min(offset, text_.size()); ++offset_) line_ += text_[offset_] == '\n';
    return fmt::format("{}:{}", fileName_, line_);
  }

 private:
  std::string_view text_;
  std::string_view fileName_;
  size_t offset_ = 0;
  int line_ = 1;
};

Element ToElement(const pugi::xml_node& node, Locator& locator) {
  Element element{node.name(), locator.At(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (element.Find(attribute.name())) {
      element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    }
    element.attributes.push_back({attribute.name(), attribute.value(), element.where});
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    element.children.push_back(ToElement(child, locator));
  }
  return element;
}

}  // namespace

Element Element::Parse(std::string_view xml, std::string_view fileName) {
  Locator locator(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw LoadError(locator.At(result.offset) + ": " + result.description());
  return ToElement(document.document_element(), locator);
}

const std::string* Element::Find(std::string_view attribute) const {
  const auto match = std::ranges::find(attributes, attribute, &Attribute::name);
  return match == attributes.end() ? nullptr : &match->value;
}

std::string Element::Value(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(fallback);
}

const std::string& Element::Require(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) Fail(fmt::format("<{}> needs \"{}\"", name, attribute));
  return *value;
}

void Element::Set(Attribute attribute) {
  const auto match = std::ranges::find(attributes, attribute.name, &Attribute::name);
  (match == attributes.end() ? attributes.emplace_back() : *match) = std::move(attribute);
}

std::optional<std::string> Element::Take(std::string_view attribute) {
  const auto match = std::ranges::find(attributes, attribute, &Attribute::name);
  if (match == attributes.end()) return std::nullopt;
  std::string value = std::move(match->value);
  attributes.erase(match);
  return value;
}

void Element::Fail(std::string_view message) const {
  throw LoadError(fmt::format("{}: {}", where, message));
}
