// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/call_error.h"

#include <algorithm>

namespace server {
namespace {

// As an integer, as a number without a fraction, or as its plain decimal digits.
bool IsSentAs(const json::Value& sent, std::int64_t number) {
  if (sent.IsInteger()) return sent.AsInt64() == number;
  // A fraction of zero is accepted, so 3.0 passes for 3 while 2.5 matches no integer.
  if (sent.IsNumber()) return sent.AsDouble() == static_cast<double>(number);
  // The text must be exactly what to_string prints: "7" passes, but "07" and "+7" do not.
  return sent.IsString() && sent.AsString() == std::to_string(number);
}

}  // namespace

void RequireWholeNumbers(const json::Value& sent, const json::Value& read) {
  if (read.IsInteger()) {
    Require(IsSentAs(sent, read.AsInt64()), backend::kInvalidRequest, "a number is not whole");
  } else if (read.IsArray() && sent.IsArray()) {
    // Only the elements present on both sides are compared.
    const std::size_t count = std::min(read.AsArray().size(), sent.AsArray().size());
    for (std::size_t i = 0; i < count; ++i)
      RequireWholeNumbers(sent.AsArray()[i], read.AsArray()[i]);
  } else if (read.IsObject()) {
    for (const json::Member& member : read.AsObject()) {
      // A member that the client left out is not checked, so parameters with defaults can be
      // omitted.
      if (const json::Value* part = sent.Find(member.name))
        RequireWholeNumbers(*part, member.value);
    }
  }
}

}  // namespace server
