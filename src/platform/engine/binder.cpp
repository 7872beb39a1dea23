// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"

#include <typeindex>

#include "platform/engine/element.h"

namespace {

struct Registry {
  std::map<std::string_view, ComponentFactory> byName;
  std::unordered_map<std::type_index, ComponentFactory> byType;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const BoundField& FieldNamed(const std::vector<BoundField>& fields, std::string_view name) {
  const auto field = std::ranges::find(fields, name, &BoundField::name);
  if (field == fields.end()) throw std::invalid_argument("there is no such field");
  return *field;
}

// Gives a parser's complaint its place in the file.
template <class Read>
void ReadAt(std::string_view where, const Element& owner, std::string_view field, Read read) {
  try {
    read();
  } catch (const LoadError&) {
    throw;
  } catch (const std::exception& error) {
    throw LoadError(fmt::format("{}: {}.{}: {}", where, owner.name, field, error.what()));
  }
}

}  // namespace

Binder::Call Binder::FindMethod(Component& component, std::string_view name) {
  Binder bind;
  bind.wanted_ = name;
  component.Bind(bind);
  return std::move(bind.found_);
}

bool Binder::BindsMethod(Component& component, std::string_view name) {
  static std::unordered_map<std::type_index, std::vector<std::string>> namesOfClass;
  auto [names, isNew] = namesOfClass.try_emplace(typeid(component));
  if (isNew) {
    Binder bind;
    bind.listing_ = true;
    bind.wanted_ = "";
    component.Bind(bind);
    names->second = std::move(bind.methodNames_);
  }
  return std::ranges::find(names->second, name) != names->second.end();
}

void ReadFields(const std::vector<BoundField>& fields, const Element& element,
                const FieldContext& context) {
  for (const Element::Attribute& attribute : element.attributes) {
    ReadAt(attribute.where, element, attribute.name, [&] {
      const BoundField& field = FieldNamed(fields, attribute.name);
      if (!field.parse) throw std::invalid_argument("this field is written as a child element");
      field.parse(field.value, attribute.value, context);
    });
  }
  for (const Element& child : element.children) {
    ReadAt(child.where, element, child.name, [&] {
      const BoundField& field = FieldNamed(fields, child.name);
      if (!field.parseElement) throw std::invalid_argument("this field is written as an attribute");
      field.parseElement(field.value, child, context);
    });
  }
  for (const BoundField& field : fields) {
    if (field.isMissing && field.isMissing(field.value)) {
      element.Fail(fmt::format("{}.{} must be set", element.name, field.name));
    }
  }
}

void CopyFields(const std::vector<BoundField>& to, const std::vector<BoundField>& from,
                const CopyMap& copies) {
  for (size_t i = 0; i < from.size(); ++i) from[i].copy(to.at(i).value, from[i].value, copies);
}

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory make) {
  TheRegistry().byName.emplace(name, make);
  TheRegistry().byType.emplace(type, make);
  return true;
}

std::shared_ptr<Component> MakeComponent(std::string_view name) {
  const auto entry = TheRegistry().byName.find(name);
  return entry == TheRegistry().byName.end() ? nullptr : entry->second();
}

std::shared_ptr<Component> MakeComponent(const std::type_info& type) {
  const auto entry = TheRegistry().byType.find(type);
  return entry == TheRegistry().byType.end() ? nullptr : entry->second();
}
