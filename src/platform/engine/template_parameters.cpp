// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/template_parameters.h"

namespace {

// Gives a template's parameters their values and writes these into its document. The constructor
// collects the values from the use or the defaults and removes the param elements; ApplyTo then
// substitutes through the tree and drops the children whose conditions fail.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Only the empty string and \"false\" count as unset, so \"0\" is set.
bool IsSet(const std::string& value) {
  return !value.empty() && value != "false";
}

bool TakeCondition(Element& element) {
  // Both conditions are taken off the element whatever their values, so neither is left as an
  // ordinary attribute. An element with neither is kept.
  const bool wanted = IsSet(element.Take("if").value_or("true"));
  return !IsSet(element.Take("unless").value_or("")) && wanted;
}

}  // namespace

TemplateParameters::TemplateParameters(Element& document, Element& use) {
  for (const Element& parameter : document.children) {
    if (parameter.name != "param") continue;
    const std::string& name = parameter.Require("name");
    const auto given = std::ranges::find(use.attributes, name, &Element::Attribute::name);
    if (given != use.attributes.end()) {
      values_[name] = *given;
      // An object's name may serve as a parameter and still names the object.
      if (name != "name") use.Take(name);
    } else if (const std::string* fallback = parameter.Find("default")) {
      // A default may use parameters declared above it, since values_ is filled in document order;
      // a later one is still unknown and throws.
      values_[name] = {name, Substitute({name, *fallback, parameter.where}), parameter.where};
    } else {
      use.Fail(fmt::format("the parameter \"{}\" must be given", name));
    }
  }
  std::erase_if(document.children, [](const Element& child) { return child.name == "param"; });
}

// Replaces each $name or ${name}; inserted values are not scanned again. Braces end a name early:
// with size 5, \"${size}0\" gives \"50\", while \"$size0\" asks for a parameter size0.
std::string TemplateParameters::Substitute(const Element::Attribute& attribute) const {
  std::string result;
  std::string_view rest = attribute.value;
  for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
    result += rest.substr(0, dollar);
    const bool braced = rest.substr(dollar).starts_with("${");
    rest.remove_prefix(dollar + 1 + braced);
    const auto name =
        rest.substr(0, std::ranges::find_if_not(rest, IsNameCharacter) - rest.begin());
    const auto value = values_.find(name);
    if (value == values_.end()) {
      throw LoadError(fmt::format("{}: there is no parameter \"{}\"", attribute.where, name));
    }
    result += value->second.value;
    // The minimum keeps the step inside the text when it ends right after the name.
    rest.remove_prefix(std::min(rest.size(), name.size() + braced));
  }
  return result += rest;
}

void TemplateParameters::ApplyTo(Element& element) const {
  std::vector<Element::Attribute> attributes;
  for (Element::Attribute& attribute : element.attributes) {
    if (attribute.value.find('$') != std::string::npos) {
      // A fault in a value that was passed in lies where it was written.
      const auto passed = values_.find(std::string_view(attribute.value).substr(1));
      attribute.value = Substitute(attribute);
      if (passed != values_.end()) attribute.where = passed->second.where;
      // An attribute that becomes empty is left out, as if never written. An empty \"if\" must
      // stay, because it means no while a missing one means yes.
      if (attribute.value.empty() && attribute.name != "if") continue;
    }
    attributes.push_back(std::move(attribute));
  }
  element.attributes = std::move(attributes);

  std::vector<Element> children;
  for (Element& child : element.children) {
    // Substitution comes first, so that the conditions see values and not parameter names. It also
    // reaches into children that are then dropped, so an unknown parameter there still throws.
    ApplyTo(child);
    if (TakeCondition(child)) children.push_back(std::move(child));
  }
  element.children = std::move(children);
}
