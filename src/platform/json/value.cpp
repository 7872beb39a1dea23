// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/json/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/numbers.h"

namespace json {
namespace {

// Gives access to the one variant alternative that a Value holds. The As functions go through this
// helper, which returns a reference into the variant or throws Error with the kind that was
// wanted. Constness follows the data, so the const and mutable accessors share it. Objects are
// plain vectors of members, so Find, operator[] and Erase scan them from the front and keep their
// order.
template <class Kind, class Data>
auto& Expect(Data& data, std::string_view expected) {
  auto* value = std::get_if<Kind>(&data);
  if (!value) throw Error(fmt::format("expected {}", expected));
  return *value;
}

std::int64_t RoundToInteger(double number) {
  constexpr double kLimit = 0x1p63;
  // Written as a negation so that NaN, which fails both comparisons, is refused too. The upper
  // limit itself is excluded: 2^63 is one more than the largest 64-bit integer, and casting it
  // would be undefined.
  if (!(number >= -kLimit && number < kLimit)) throw Error("the number is out of range");
  // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int64_t>(std::nearbyint(number));
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : data_(value) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(double value) : data_(value) {}
// Widening through the shortest text keeps 0.1f from printing as 0.10000000149.
Value::Value(float value) : data_(TryParseDouble(fmt::to_string(value)).value_or(value)) {}
// Without this overload a string literal would choose the one for bool, as a pointer converts to
// bool before it converts to a string class.
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Array items) : data_(std::move(items)) {}
Value::Value(Object members) : data_(std::move(members)) {}

// These are defined here and not in the class because Member is still incomplete there, and
// copying or destroying an Object needs it whole.
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
  // The copy is finished before anything here changes, so the source may lie inside this value,
  // and a copy that throws leaves this one as it was.
  return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
  // The other value may be a part of this one.
  auto taken = std::move(other.data_);
  data_ = std::move(taken);
  return *this;
}

bool Value::IsNull() const {
  return std::holds_alternative<std::monostate>(data_);
}

bool Value::IsBool() const {
  return std::holds_alternative<bool>(data_);
}

bool Value::IsInteger() const {
  return std::holds_alternative<std::int64_t>(data_);
}

bool Value::IsNumber() const {
  return IsInteger() || std::holds_alternative<double>(data_);
}

bool Value::IsString() const {
  return std::holds_alternative<std::string>(data_);
}

bool Value::IsArray() const {
  return std::holds_alternative<Array>(data_);
}

bool Value::IsObject() const {
  return std::holds_alternative<Object>(data_);
}

bool Value::AsBool() const {
  return Expect<bool>(data_, "true or false");
}

int Value::AsInt() const {
  const std::int64_t number = AsInt64();
  if (!std::in_range<int>(number)) throw Error("the number is out of range");
  return static_cast<int>(number);
}

// Fractions are rounded first and strings parsed next. A string that is no number falls through to
// Expect, which reports it like another wrong kind.
std::int64_t Value::AsInt64() const {
  if (const auto* fraction = std::get_if<double>(&data_)) return RoundToInteger(*fraction);
  if (IsString()) {
    if (const auto number = TryParseInt64(AsString())) return *number;
  }
  return Expect<std::int64_t>(data_, "an integer");
}

double Value::AsDouble() const {
  // An integer beyond 2^53 may lose its last digits here. Unlike AsInt64, this takes no strings.
  return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(data_, "a number");
}

const std::string& Value::AsString() const {
  return Expect<std::string>(data_, "a string");
}

const Array& Value::AsArray() const {
  return Expect<Array>(data_, "an array");
}

Array& Value::AsArray() {
  return Expect<Array>(data_, "an array");
}

const Object& Value::AsObject() const {
  return Expect<Object>(data_, "an object");
}

Object& Value::AsObject() {
  return Expect<Object>(data_, "an object");
}

const Value* Value::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  // Of several members with the same name, the first is found.
  const auto found = std::ranges::find(AsObject(), name, &Member::name);
  return found == AsObject().end() ? nullptr : &found->value;
}

const Value& Value::At(std::string_view name) const {
  const Value* value = Find(name);
  if (!value) throw Error(fmt::format("the member \"{}\" is missing", name));
  return *value;
}

Value& Value::operator[](std::string_view name) {
  // Only null turns into an object. Another kind makes AsObject throw on the next line.
  if (IsNull()) data_ = Object();
  Object& members = AsObject();
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found != members.end()) return found->value;
  // Growing the vector may move its members, so a reference from an earlier call must not be used
  // once a new name has been added.
  members.push_back({std::string(name), Value()});
  return members.back().value;
}

bool Value::Erase(std::string_view name) {
  // Removes every member of that name, and the number removed becomes the result: false for none.
  // Throws Error when this is not an object.
  return std::erase_if(AsObject(), [name](const Member& member) { return member.name == name; });
}

// Kinds are compared as well as contents, so the integer 1 differs from the double 1.0. Objects
// compare as vectors, so the same members in another order are not equal.
bool Value::operator==(const Value& other) const = default;

}  // namespace json
