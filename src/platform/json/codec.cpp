// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/json/codec.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/time/date_time.h"

namespace json::detail {

// Does the untyped work of mapping records, lists and dates to and from JSON. A ListSlots function
// fills a Slots with the name, address and codec of each member, and WriteRecord and ReadRecord
// walk that list and call the codecs. A codec for a nested record or list leads back into these
// functions, so the recursion follows the shape of the data.
Slots::Slots() {
  constexpr std::size_t kUsualMemberCount = 16;
  slots_.reserve(kUsualMemberCount);
}

Slots::~Slots() = default;

void Slots::Add(const char* name, void* address, const Codec* codec) {
  slots_.push_back({name, address, codec});
}

Value WriteRecord(const void* record, ListSlots list) {
  Slots slots;
  list(const_cast<void*>(record), slots);  // Listing only takes addresses.
  Object members;
  members.reserve(slots.All().size());
  for (const Slot& slot : slots.All()) {
    members.push_back({slot.name, slot.codec->write(slot.address)});
  }
  return members;
}

void ReadRecord(const Value& value, void* record, ListSlots list) {
  // Null leaves the record as it was, unlike a list, which null empties.
  if (value.IsNull()) return;
  if (!value.IsObject()) throw Error("expected an object");
  Slots slots;
  list(record, slots);
  for (const Slot& slot : slots.All()) {
    const Value* member = value.Find(slot.name);
    if (!member) continue;
    try {
      slot.codec->read(*member, slot.address);
    } catch (const Error& error) {
      // Each enclosing record puts its member's name in front, which builds a path such as "owner:
      // born: expected a date". Members read before the failure keep their new values.
      throw Error(fmt::format("{}: {}", slot.name, error.what()));
    }
  }
}

Value WriteItems(const void* first, std::size_t count, std::size_t stride, const Codec& codec) {
  Array items;
  items.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    items.push_back(codec.write(static_cast<const std::byte*>(first) + i * stride));
  }
  return items;
}

std::size_t CountItems(const Value& value) {
  return value.IsNull() ? 0 : value.AsArray().size();
}

void ReadItems(const Value& value, void* first, std::size_t count, std::size_t stride,
               const Codec& codec) {
  // With 3 places and 2 items the third place is left alone; with 5 items the last two are
  // ignored.
  const std::size_t present = std::min(count, CountItems(value));
  for (std::size_t i = 0; i < present; ++i) {
    codec.read(value.AsArray()[i], static_cast<std::byte*>(first) + i * stride);
  }
}

Value WriteDate(const DateTime& date) {
  return date.ToIsoString();
}

void ReadDate(const Value& value, DateTime& date) {
  const auto parsed = DateTime::TryParse(value.AsString());
  if (!parsed) throw Error("expected a date");
  date = *parsed;
}

// Print would put quotes around a string, so a string key is taken as it is. The integer key 7
// becomes the text 7.
std::string KeyText(const Value& key) {
  return key.IsString() ? key.AsString() : Print(key);
}

}  // namespace json::detail
