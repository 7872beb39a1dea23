// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mapper's insides. A type is reduced to a pair of functions over untyped addresses and a
// record to a list of its members' addresses, so that the real work is compiled once, in codec.cpp,
// and not again for each of several hundred records.

#include <array>
#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/value.h"

// Chooses at compile time how each C++ type maps to JSON, and erases the type for the shared code.
// Mapping<T> holds the typed Write and Read, and kCodec<T> wraps them as functions over void
// pointers. For a described record, ListRecordSlots turns the Boost.Describe data into slots that
// point at such codecs. WriteRecord and ReadRecord then call those without knowing a single member
// type. Optionals, pointers and maps call the Mapping of what they hold directly, while vectors
// and arrays pass its codec on with a stride.
class DateTime;

namespace json::detail {

// Neither function can check the address it is given: it must point to an object of exactly the
// type that the codec was made for.
struct Codec {
  Value (*write)(const void* source);
  void (*read)(const Value& value, void* target);
};

// One member of one record.
struct Slot {
  // Not owned: it points at the constant text in the member's description.
  const char* name;
  // Points into the record itself, so a slot is of use only while that record lives and stays
  // where it is.
  void* address;
  const Codec* codec;
};

// Collects the members of a record and of its bases, bases first.
class Slots {
 public:
  Slots();
  ~Slots();

  void Add(const char* name, void* address, const Codec* codec);
  const std::vector<Slot>& All() const { return slots_; }

 private:
  std::vector<Slot> slots_;
};

using ListSlots = void (*)(void* record, Slots& slots);

Value WriteRecord(const void* record, ListSlots list);
void ReadRecord(const Value& value, void* record, ListSlots list);

// The stride is the distance between items in bytes, which lets one function step through items of
// a type it does not know.
Value WriteItems(const void* first, std::size_t count, std::size_t stride, const Codec& codec);
std::size_t CountItems(const Value& value);
// Reads at most count items.
void ReadItems(const Value& value, void* first, std::size_t count, std::size_t stride,
               const Codec& codec);

Value WriteDate(const DateTime& date);
void ReadDate(const Value& value, DateTime& date);

// Object names are text, also for a map with integer keys.
std::string KeyText(const Value& key);

template <class T>
struct Mapping;

// The lambdas capture nothing, so they convert to plain function pointers and the codec is a
// constant. Each type has one, whose address a Slot can keep.
template <class T>
inline constexpr Codec kCodec = {
    [](const void* source) -> Value { return Mapping<T>::Write(*static_cast<const T*>(source)); },
    [](const Value& value, void* target) { Mapping<T>::Read(value, *static_cast<T*>(target)); }};

// Declared ahead because ListBases calls it for each base, and a base may have bases of its own.
template <class T>
void ListRecordSlots(void* address, Slots& slots);

// The cast to the base must happen here, while the type is known. A second base usually lies at
// another address than the record, and ListRecordSlots casts the untyped address straight back to
// the base. With no bases the fold does nothing and the parameters go unused.
template <class T, template <class...> class List, class... Bases>
void ListBases([[maybe_unused]] T& record, [[maybe_unused]] Slots& slots, List<Bases...>) {
  (ListRecordSlots<typename Bases::type>(static_cast<typename Bases::type*>(&record), slots), ...);
}

// The expression record.*pointer has a reference type, so the reference is removed to find the
// codec of the member's own type.
template <class T, template <class...> class List, class... Members>
void ListMembers([[maybe_unused]] T& record, [[maybe_unused]] Slots& slots, List<Members...>) {
  (slots.Add(Members::name, &(record.*Members::pointer),
             &kCodec<std::remove_reference_t<decltype(record.*Members::pointer)>>),
   ...);
}

template <class T>
void ListRecordSlots(void* address, Slots& slots) {
  namespace describe = boost::describe;
  static_assert(describe::has_describe_members<T>::value, "The record needs BOOST_DESCRIBE_STRUCT");
  T& record = *static_cast<T*>(address);
  // Only public bases are followed. Their members come first, which sets the order of the written
  // JSON.
  ListBases(record, slots, describe::describe_bases<T, describe::mod_public>());
  // Private and protected members are listed too, if they are described. Inherited ones are not
  // asked for, since ListBases has already added them.
  ListMembers(record, slots, describe::describe_members<T, describe::mod_any_access>());
}

// Whatever has no mapping of its own below is a described record.
template <class T>
struct Mapping {
  static Value Write(const T& record) { return WriteRecord(&record, ListRecordSlots<T>); }
  static void Read(const Value& value, T& record) {
    ReadRecord(value, &record, ListRecordSlots<T>);
  }
};

// Chosen for a type that has FromJson, even if it is also described. ToJson is needed only where
// the type is written.
template <class T>
  requires requires(T& custom, const Value& value) { custom.FromJson(value); }
struct Mapping<T> {
  static Value Write(const T& custom) { return custom.ToJson(); }
  static void Read(const Value& value, T& custom) { custom.FromJson(value); }
};

template <>
struct Mapping<Value> {
  static Value Write(const Value& value) { return value; }
  static void Read(const Value& value, Value& target) { target = value; }
};

template <>
struct Mapping<bool> {
  static Value Write(bool flag) { return flag; }
  static void Read(const Value& value, bool& flag) { flag = value.AsBool(); }
};

// bool is integral too, but its full specialization above takes precedence. The range is checked
// before narrowing: 300 read into an 8-bit integer throws instead of wrapping to 44.
template <std::integral T>
struct Mapping<T> {
  static Value Write(T number) { return number; }
  static void Read(const Value& value, T& number) {
    const std::int64_t wide = value.AsInt64();
    if (!std::in_range<T>(wide)) throw Error("the number is out of range");
    number = static_cast<T>(wide);
  }
};

template <std::floating_point T>
struct Mapping<T> {
  static Value Write(T number) { return number; }
  static void Read(const Value& value, T& number) { number = static_cast<T>(value.AsDouble()); }
};

template <>
struct Mapping<std::string> {
  static Value Write(const std::string& text) { return text; }
  static void Read(const Value& value, std::string& text) {
    text = value.IsNull() ? std::string() : value.AsString();
  }
};

template <>
struct Mapping<DateTime> {
  static Value Write(const DateTime& date) { return WriteDate(date); }
  static void Read(const Value& value, DateTime& date) { ReadDate(value, date); }
};

// A name is tried first, for described enums only. A string that names no enumerator goes on to
// AsInt, so "2" is read as the number 2 and an unknown word throws. A number is not checked
// against the enumerators, so the result may be a value that has no name.
template <class T>
  requires std::is_enum_v<T>
struct Mapping<T> {
  static Value Write(T choice) { return static_cast<std::int64_t>(choice); }
  static void Read(const Value& value, T& choice) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      const bool named = value.IsString();
      if (named && boost::describe::enum_from_string(value.AsString().c_str(), choice)) return;
    }
    choice = static_cast<T>(value.AsInt());
  }
};

template <class T>
struct Mapping<std::optional<T>> {
  static Value Write(const std::optional<T>& held) {
    return held ? Mapping<T>::Write(*held) : Value();
  }
  static void Read(const Value& value, std::optional<T>& held) {
    // The old value is dropped rather than merged into: members missing from the JSON take their
    // constructed values, not those held before.
    held.reset();
    if (!value.IsNull()) Mapping<T>::Read(value, held.emplace(T()));
  }
};

// Writes what the pointer points to, so two pointers to one object are written twice and read back
// as two objects. A cycle of pointers would never end.
template <class T>
struct Mapping<std::shared_ptr<T>> {
  static Value Write(const std::shared_ptr<T>& held) {
    return held ? Mapping<T>::Write(*held) : Value();
  }
  static void Read(const Value& value, std::shared_ptr<T>& held) {
    // Makes a new object instead of filling the old one, so others who share the old one see no
    // change.
    held = value.IsNull() ? nullptr : std::make_shared<T>();
    if (held) Mapping<T>::Read(value, *held);
  }
};

template <class T>
struct Mapping<std::vector<T>> {
  static Value Write(const std::vector<T>& items) {
    return WriteItems(items.data(), items.size(), sizeof(T), kCodec<T>);
  }
  static void Read(const Value& value, std::vector<T>& items) {
    // Sized from the JSON first, so that ReadItems fills every place and no old item remains.
    items = std::vector<T>(CountItems(value));
    ReadItems(value, items.data(), items.size(), sizeof(T), kCodec<T>);
  }
};

// The size is fixed, so a short or null list leaves the remaining items at their previous values,
// and surplus items are ignored.
template <class T, std::size_t kSize>
struct Mapping<std::array<T, kSize>> {
  static Value Write(const std::array<T, kSize>& items) {
    return WriteItems(items.data(), kSize, sizeof(T), kCodec<T>);
  }
  static void Read(const Value& value, std::array<T, kSize>& items) {
    ReadItems(value, items.data(), kSize, sizeof(T), kCodec<T>);
  }
};

// Takes whatever type has a mapped_type, such as std::map and std::unordered_map. The members are
// written in the map's own order of iteration.
template <class Map>
  requires requires { typename Map::mapped_type; }
struct Mapping<Map> {
  using Key = Map::key_type;
  using Item = Map::mapped_type;

  static Value Write(const Map& map) {
    Object members;
    for (const auto& [key, item] : map) {
      members.push_back({KeyText(Mapping<Key>::Write(key)), Mapping<Item>::Write(item)});
    }
    return members;
  }
  static void Read(const Value& value, Map& map) {
    map.clear();
    if (value.IsNull()) return;
    for (const Member& member : value.AsObject()) {
      Key key{};
      // The name becomes a string Value, and an integer key is read from its digits: "7" gives 7.
      Mapping<Key>::Read(member.name, key);
      // If two members yield the same key, the second is read over the item that the first one
      // filled.
      Mapping<Item>::Read(member.value, map[key]);
    }
  }
};

}  // namespace json::detail
