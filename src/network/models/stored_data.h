// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typed access to user data and title data, which the backend keeps as texts under keys.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

using StoredData = std::map<std::string, std::string>;
using UserData = StoredData;
using TitleData = StoredData;

// Empty for a missing key.
std::string ReadText(const StoredData& data, const std::string& key);

// The record may hold values from before the server refused what it cannot read: each read takes
// what it can and tells the listener of the rest. There is one listener for the process, since the
// server's threads read records too; setting one gives back the one before.
using UnreadableListener = void (*)(std::string_view key, std::string_view text);
UnreadableListener ListenForUnreadable(UnreadableListener listener);
void TellUnreadable(std::string_view key, std::string_view text);

// A missing key is 0, and so is a text that is no number. A number written otherwise ("1e20",
// "3.0", twenty digits) is taken into the type's range.
int ReadInt(const StoredData& data, const std::string& key);
// The same for the text stored under the key.
int IntIn(std::string_view key, std::string_view text);
std::int64_t ReadInt64(const StoredData& data, const std::string& key);

// Counts of what a player holds, which are never below 0; more than this is taken as this many, so
// that adding to it cannot overflow.
inline constexpr int kMostCount = 999'999'999;
int ReadCount(const StoredData& data, const std::string& key);
void WriteInt(StoredData& data, const std::string& key, std::int64_t value);

// A missing key has no rows, and so has a value that does not fit the model.
template <class Model>
Model ReadModel(const StoredData& data, const std::string& key) {
  const auto found = data.find(key);
  if (found == data.end()) return Model();
  std::optional<Model> model = json::TryRead<Model>(found->second);
  if (!model) TellUnreadable(key, found->second);
  return model ? std::move(*model) : Model();
}

template <class Model>
Model ReadModel(const StoredData& data) {
  static_assert(Model::kKey != nullptr, "This model has no key of its own");
  return ReadModel<Model>(data, Model::kKey);
}

template <class Model>
void WriteModel(StoredData& data, const Model& model) {
  static_assert(Model::kKey != nullptr, "This model has no key of its own");
  data[Model::kKey] = json::Write(model);
}

// The entries of after that before lacks or holds otherwise: what has to be written back.
UserData ChangedEntries(const UserData& before, const UserData& after);
