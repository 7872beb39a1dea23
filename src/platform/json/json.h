// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Maps records to and from JSON by the member names given in BOOST_DESCRIBE_STRUCT.
//
// Writing is compact and in declaration order, bases first. An enum is its number, an empty
// optional or pointer is null, and a date is "yyyy-MM-ddTHH:mm:ss" with "Z" for UTC.
//
// Reading skips unknown members and leaves a missing one at its constructed value. An integer may
// come as a string of digits, a described enum as its name, and null empties a string, list or map.
// Use std::optional for a list whose absence must be told from its being empty.
//
// A type with a form of its own has `json::Value ToJson() const` and `FromJson(const
// json::Value&)`.

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/codec.h"
#include "platform/json/value.h"

namespace json {

template <class T>
Value ToValue(const T& record) {
  return detail::Mapping<T>::Write(record);
}

// Overwrites the members that the value has and keeps the others. Throws Error.
template <class T>
void ReadInto(const Value& value, T& record) {
  detail::Mapping<T>::Read(value, record);
}

// Throws Error when the value does not fit.
template <class T>
T FromValue(const Value& value) {
  T record = T();
  ReadInto(value, record);
  return record;
}

template <class T>
std::string Write(const T& record) {
  return Print(ToValue(record));
}

// Throws Error when the text is not JSON or does not fit.
template <class T>
T Read(std::string_view text) {
  return FromValue<T>(Parse(text));
}

template <class T>
std::optional<T> TryRead(std::string_view text) {
  try {
    return Read<T>(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace json
