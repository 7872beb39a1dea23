// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

#include "platform/json/value.h"

namespace json {
namespace {

// Parse lets Boost.JSON read the text and then turns its tree into Values; Print builds text from
// Values itself and borrows only the quoting of strings. Both are recursive: Convert and its two
// helpers call each other for nested items and members, as do Append and its helpers. The Append
// functions share one output string, so nested parts are added in place. Numbers that are not
// finite are refused both ways.
Value Convert(const boost::json::value& source);

// A number too large for a double would be read as infinite, which no JSON can say again.
double Finite(double number) {
  if (!std::isfinite(number)) throw Error("the number is not finite");
  return number;
}

Array ConvertItems(const boost::json::array& source) {
  Array items;
  items.reserve(source.size());
  for (const auto& item : source) items.push_back(Convert(item));
  return items;
}

Object ConvertMembers(const boost::json::object& source) {
  Object members;
  members.reserve(source.size());
  for (const auto& member : source) {
    members.push_back({std::string(member.key()), Convert(member.value())});
  }
  return members;
}

Value Convert(const boost::json::value& source) {
  if (source.is_object()) return ConvertMembers(source.get_object());
  if (source.is_array()) return ConvertItems(source.get_array());
  if (source.is_string()) return std::string_view(source.get_string());
  // Must come before the test for a number, which holds for integers too and would turn them into
  // doubles. What is left for that test is fractions and integers beyond 64 signed bits:
  // 9223372036854775808 becomes a double.
  if (source.is_int64()) return source.get_int64();
  if (source.is_number()) return Finite(source.to_number<double>());
  if (source.is_bool()) return source.get_bool();
  return nullptr;
}

// Boost.JSON would print 0.5 as 5E-1.
std::string PrintFraction(double number) {
  if (!std::isfinite(number)) throw Error("the number is not finite");
  const std::string text = fmt::to_string(number);
  // A whole double whose text is just "2" is printed as "2.0", so that it is read back as a double
  // and not as an integer. Text with a point or an exponent already tells the two apart.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string Quote(std::string_view text) {
  return boost::json::serialize(boost::json::string_view(text));
}

void Append(const Value& value, std::string& out);

void AppendItems(const Array& items, std::string& out) {
  out += '[';
  for (const Value& item : items) {
    // The first item is known by its address, so a comma goes before every item but that one.
    if (&item != items.data()) out += ',';
    Append(item, out);
  }
  out += ']';
}

void AppendMembers(const Object& members, std::string& out) {
  out += '{';
  for (const Member& member : members) {
    if (&member != members.data()) out += ',';
    out += Quote(member.name);
    out += ':';
    Append(member.value, out);
  }
  out += '}';
}

std::string PrintScalar(const Value& value) {
  if (value.IsString()) return Quote(value.AsString());
  // Asked before IsNumber, which is also true for integers and would print 3 as 3.0.
  if (value.IsInteger()) return std::to_string(value.AsInt64());
  if (value.IsNumber()) return PrintFraction(value.AsDouble());
  if (value.IsBool()) return value.AsBool() ? "true" : "false";
  return "null";
}

void Append(const Value& value, std::string& out) {
  if (value.IsObject()) return AppendMembers(value.AsObject(), out);
  if (value.IsArray()) return AppendItems(value.AsArray(), out);
  out += PrintScalar(value);
}

}  // namespace

Value Parse(std::string_view text) {
  boost::json::error_code error;
  const boost::json::value parsed = boost::json::parse(text, error);
  // The overload with an error code reports bad text without throwing, so callers have only this
  // module's Error to catch for it.
  if (error) throw Error("not JSON: " + error.message());
  return Convert(parsed);
}

std::string Print(const Value& value) {
  std::string out;
  Append(value, out);
  return out;
}

}  // namespace json
