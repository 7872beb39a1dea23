// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace json {

// Text that is not JSON, or a value that does not fit what was asked of it.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

// Any JSON value. Objects keep their members in the order in which they were added.
class Value {
 public:
  Value();
  Value(std::nullptr_t);
  Value(bool value);
  Value(std::int64_t value);
  template <std::integral Integer>
  Value(Integer value) : Value(static_cast<std::int64_t>(value)) {}
  Value(double value);
  Value(float value);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Array items);
  Value(Object members);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Each of these throws Error for a value of another kind. The integers also accept a string of
  // decimal digits, and round a fraction.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Object& AsObject() const;
  Object& AsObject();

  // Null when this is no object or lacks the member.
  const Value* Find(std::string_view name) const;
  // Throws Error when the member is missing.
  const Value& At(std::string_view name) const;
  // Adds the member when it is missing. A null value first becomes an object.
  Value& operator[](std::string_view name);
  bool Erase(std::string_view name);

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

// One name and value of an object.
struct Member {
  std::string name;
  Value value;

  bool operator==(const Member& other) const = default;
};

// Throws Error unless the whole text is one JSON value.
Value Parse(std::string_view text);

// Compact text, in UTF-8.
std::string Print(const Value& value);

}  // namespace json
