// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typed access to user data and title data, which the backend keeps as texts under keys.

#include <cstdint>
#include <map>
#include <string>

#include "platform/json/json.h"

using StoredData = std::map<std::string, std::string>;
using UserData = StoredData;
using TitleData = StoredData;

// Empty for a missing key.
std::string ReadText(const StoredData& data, const std::string& key);

// A missing key is 0. Any text that is no number throws std::invalid_argument.
int ReadInt(const StoredData& data, const std::string& key);
std::int64_t ReadInt64(const StoredData& data, const std::string& key);
void WriteInt(StoredData& data, const std::string& key, std::int64_t value);

// A missing key has no rows. A value that does not fit the model throws json::Error.
template <class Model>
Model ReadModel(const StoredData& data, const std::string& key) {
  const auto found = data.find(key);
  return found == data.end() ? Model() : json::Read<Model>(found->second);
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
