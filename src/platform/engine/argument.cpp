// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/argument.h"

#include "platform/engine/field.h"

namespace {

[[noreturn]] void Refuse(std::string_view wanted) {
  throw std::invalid_argument(fmt::format("the method needs {} as its argument", wanted));
}

double NumberOf(const Argument& argument) {
  if (const auto* flag = std::get_if<bool>(&argument)) return *flag;
  if (const auto* whole = std::get_if<int>(&argument)) return *whole;
  if (const auto* real = std::get_if<float>(&argument)) return *real;
  const auto* text = std::get_if<std::string>(&argument);
  if (!text) Refuse("a number");
  if (*text == "true" || *text == "false") return *text == "true";

  const std::vector<float> numbers = ParseNumbers(*text);
  if (numbers.size() != 1) Refuse("a number");
  return numbers[0];
}

template <class T>
const T& Exactly(const Argument& argument, std::string_view description) {
  if (!std::holds_alternative<T>(argument)) Refuse(description);
  return std::get<T>(argument);
}

}  // namespace

void Convert(const Argument& from, bool& to) {
  to = NumberOf(from) != 0;
}

void Convert(const Argument& from, int& to) {
  to = static_cast<int>(NumberOf(from));
}

void Convert(const Argument& from, float& to) {
  to = static_cast<float>(NumberOf(from));
}

void Convert(const Argument& from, std::string& to) {
  to = Exactly<std::string>(from, "a text");
}

void Convert(const Argument& from, Vec2& to) {
  to = Exactly<Vec2>(from, "a vector");
}

void Convert(const Argument& from, Ref<SceneObject>& to) {
  to = Exactly<Ref<SceneObject>>(from, "an object");
}
