// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/save_file.h"

#include "platform/json/json.h"
#include "platform/storage/background_writes.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/held_writes.h"
#include "platform/storage/kept_file.h"
#include "platform/text/strings.h"

namespace {

KeptFile Kept(const std::filesystem::path& path) {
  const auto isGood = [](std::string_view text) {
    return json::TryRead<SaveFile::Entries>(text).has_value();
  };
  return KeptFile(path, isGood, Loss::kSettings);
}

std::optional<SaveFile::Entries> ReadEntries(const std::filesystem::path& path) {
  const auto text = Kept(path).Read();
  return text ? json::TryRead<SaveFile::Entries>(*text) : std::nullopt;
}

// A save that fails is told to the player and the game goes on with it held, so that all is saved
// once there is room.
void Merge(const std::filesystem::path& path, const SaveFile::Entries& entries) {
  // The read sees held bytes, so an update after a refused one builds on it: with a=1 held, an
  // update of b=2 writes or holds both keys.
  SaveFile::Entries merged = ReadEntries(path).value_or(SaveFile::Entries());
  for (const auto& [key, value] : entries) merged[key] = value;
  held_writes::WriteOrHold(Kept(path), json::Write(merged));
}

}  // namespace

SaveFile::SaveFile(std::string_view name, Kind kind) : path_(FolderOf(kind) / FileName(name)) {}

std::filesystem::path SaveFile::FolderOf(Kind kind) {
  return (kind == Kind::kState ? StateFolder() : SettingsFolder()) / "saves";
}

std::string SaveFile::FileName(std::string_view name) {
  // The percent sign goes first, or the one in %2F would be escaped again. So a/b becomes
  // a%2Fb.json and a%2Fb becomes a%252Fb.json, and the two names never share a file.
  return ReplaceAll(ReplaceAll(name, "%", "%25"), "/", "%2F") + ".json";
}

std::optional<SaveFile::Entries> SaveFile::Read() const {
  background_writes::Wait();
  return ReadEntries(path_);
}

void SaveFile::Update(const Entries& entries) const {
  // Updates posted earlier must land first, or an older value could be merged over this one.
  background_writes::Wait();
  Merge(path_, entries);
}

void SaveFile::UpdateSoon(Entries entries) const {
  // The task owns its path and entries, since it may run after this SaveFile is gone. It calls
  // Merge rather than Update, which would wait for background writes from within one.
  background_writes::Post([path = path_, entries = std::move(entries)] { Merge(path, entries); });
}

void SaveFile::Delete() const {
  // An update still pending would write the file again after the delete.
  background_writes::Wait();
  Kept(path_).Delete();
}
