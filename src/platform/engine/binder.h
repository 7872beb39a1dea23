// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A component states once, in Bind, which of its fields a template may set and which of its methods
// may be called by name. The bound fields are also exactly what a copy of the component receives.
//
//   void DialogButton::Bind(Binder& bind) {
//     BIND_FIELD(targetDialog_);
//     BIND_FIELD(close_);
//     BIND_METHOD(OnClick);
//   }
//   REGISTER_COMPONENT(DialogButton);

#include <tuple>

#include "platform/engine/component.h"
#include "platform/engine/field.h"

// A reference or an asset bound this way must be set by the template.
#define BIND_FIELD(member) bind.Field(#member, member)
#define BIND_OPTIONAL(member) bind.Optional(#member, member)
// The method takes nothing or one Argument type. One that returns a Task is started.
#define BIND_METHOD(method) \
  bind.Method(#method, this, &std::remove_pointer_t<decltype(this)>::method)

// One bound field of one component, with its type erased.
struct BoundField {
  std::string_view name;
  void* value;
  void (*parse)(void* value, std::string_view text, const FieldContext&) = nullptr;
  void (*parseElement)(void* value, const Element&, const FieldContext&) = nullptr;
  void (*copy)(void* to, const void* from, const CopyMap&) = nullptr;
  bool (*isMissing)(const void* value) = nullptr;
  const std::type_info* type = nullptr;
};

// Collects a component's fields, or looks for one of its methods.
class Binder {
 public:
  using Call = std::function<void(const Argument&)>;

  template <BoundRecord T>
  static std::vector<BoundField> FieldsOf(const T& holder) {
    Binder bind;
    const_cast<T&>(holder).Bind(bind);
    return std::move(bind.fields_);
  }
  // Empty when the component binds no such method.
  static Call FindMethod(Component& component, std::string_view name);
  // Whether the component's class binds a method of that name: found once for each class, since
  // a class binds the same methods whatever its state.
  static bool BindsMethod(Component& component, std::string_view name);

  template <class T>
  void Optional(std::string_view name, T& value);

  template <class T>
  void Field(std::string_view name, T& value) {
    Optional(name, value);
    if constexpr (requires { value.operator->(); } && !requires { value.has_value(); }) {
      if (wanted_) return;
      fields_.back().isMissing = [](const void* field) { return !*static_cast<const T*>(field); };
    }
  }

  template <class Self, class Member>
  void Method(std::string_view name, Self* self, Member method) {
    if (listing_) methodNames_.emplace_back(name);
    if (wanted_ != name) return;
    found_ = [self, method](const Argument& argument) { Dispatch(self, method, argument); };
  }

 private:
  template <class Self, class Result, class Class, bool kNoThrow, class... Parameter>
  static void Dispatch(Self* self, Result (Class::*method)(Parameter...) noexcept(kNoThrow),
                       const Argument& argument) {
    const auto call = [&] { return (self->*method)(Converted<Parameter>(argument)...); };
    if constexpr (std::same_as<Result, Task>) {
      self->StartTask(call());
    } else {
      call();
    }
  }

  template <class Self, class Result, class Class, class... Parameter>
  static void Dispatch(Self* self, Result (Class::*method)(Parameter...) const,
                       const Argument& argument) {
    (self->*method)(Converted<Parameter>(argument)...);
  }

  template <class Parameter>
  static auto Converted(const Argument& argument) {
    std::remove_cvref_t<Parameter> value{};
    Convert(argument, value);
    return value;
  }

  std::vector<BoundField> fields_;
  std::optional<std::string_view> wanted_;
  bool listing_ = false;
  std::vector<std::string> methodNames_;
  Call found_;
};

// Sets fields from an element's attributes and children. Throws LoadError.
void ReadFields(const std::vector<BoundField>& fields, const Element& element, const FieldContext&);
void CopyFields(const std::vector<BoundField>& to, const std::vector<BoundField>& from,
                const CopyMap& copies);

template <BoundRecord T>
void ParseFieldElement(T& record, const Element& element, const FieldContext& context) {
  ReadFields(Binder::FieldsOf(record), element, context);
}

template <class T>
concept ElementField = requires(T& field, const Element& element, const FieldContext& context) {
  ParseFieldElement(field, element, context);
};

// Each child element adds one entry.
template <ElementField T>
void ParseFieldElement(std::vector<T>& list, const Element& element, const FieldContext& context) {
  ParseFieldElement(list.emplace_back(), element, context);
}

template <BoundRecord T>
void CopyField(T& to, const T& from, const CopyMap& copies) {
  CopyFields(Binder::FieldsOf(to), Binder::FieldsOf(from), copies);
}

template <class T>
  requires std::is_class_v<T>
void CopyField(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], copies);
}

template <class T>
void Binder::Optional(std::string_view name, T& value) {
  static_assert(TextField<T> || ElementField<T>, "templates cannot express this type");
  if (wanted_) return;

  BoundField& field = fields_.emplace_back(name, &value);
  field.type = &typeid(T);
  field.copy = [](void* to, const void* from, const CopyMap& copies) {
    CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
  };
  if constexpr (TextField<T>) {
    field.parse = [](void* to, std::string_view text, const FieldContext& context) {
      ParseField(*static_cast<T*>(to), text, context);
    };
  }
  if constexpr (ElementField<T>) {
    field.parseElement = [](void* to, const Element& element, const FieldContext& context) {
      ParseFieldElement(*static_cast<T*>(to), element, context);
    };
  }
}

using ComponentFactory = std::shared_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory make);
// None for a name or a type that is not registered.
std::shared_ptr<Component> MakeComponent(std::string_view name);
std::shared_ptr<Component> MakeComponent(const std::type_info& type);

// Lets templates name the component and objects that carry it be copied. Goes in its .cpp file.
#define REGISTER_COMPONENT(Type)                                            \
  [[maybe_unused]] static const bool kRegistered##Type = RegisterComponent( \
      #Type, typeid(Type),                                                  \
      [] { return std::shared_ptr<Component>(static_cast<Component*>(new Type)); })
