// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of enums that have BOOST_DESCRIBE_ENUM.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view name) {
  Enum value{};
  if (!boost::describe::enum_from_string(std::string(name).c_str(), value)) return std::nullopt;
  return value;
}

// In declaration order.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&values](auto enumerator) { values.push_back(enumerator.value); });
  return values;
}
