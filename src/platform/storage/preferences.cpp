// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/preferences.h"

#include <utility>

#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/held_writes.h"
#include "platform/storage/kept_file.h"

namespace {

// Valid JSON that is not an object, such as an array, counts as damaged too, since the callers of
// Load look keys up in the result.
std::optional<json::Value> Parsed(std::string_view text) {
  auto stored = json::TryRead<json::Value>(text);
  return stored && stored->IsObject() ? stored : std::nullopt;
}

KeptFile PreferencesFile() {
  const auto isGood = [](std::string_view text) { return Parsed(text).has_value(); };
  // The folder is asked for on each call, so preferences follow SetDataFolder at once.
  return KeptFile(SettingsFolder() / "preferences.json", isGood, Loss::kSettings);
}

json::Value Load() {
  return Parsed(PreferencesFile().Read().value_or("")).value_or(json::Object());
}

// Null for a missing key.
json::Value Get(std::string_view key) {
  return Load()[key];
}

// As a save file's, a failed write is told to the player and held until there is room.
void Save(const json::Value& all) {
  held_writes::WriteOrHold(PreferencesFile(), json::Print(all));
}

void Set(std::string_view key, json::Value value) {
  json::Value all = Load();
  // Setting a value that is already stored costs no write.
  if (all[key] == value) return;
  all[key] = std::move(value);
  Save(all);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const json::Value value = Get(key);
  // An integer outside the range of int, such as 3000000000, gives the fallback instead of being
  // cut to fit.
  return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const json::Value value = Get(key);
  // A stored integer counts as another type here: after SetInt of 3 the fallback comes back, while
  // a stored 2.5 is returned.
  return value.IsNumber() && !value.IsInteger() ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const json::Value value = Get(key);
  return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
  // A key stored as JSON null counts as missing, since Get gives null for both.
  return !Get(key).IsNull();
}

void Preferences::DeleteKey(std::string_view key) {
  json::Value all = Load();
  if (all.Erase(key)) Save(all);
}

void Preferences::DeleteAll() {
  // This removes the last good copy and any held bytes as well; otherwise the next Load would
  // bring the old settings back.
  PreferencesFile().Delete();
}
