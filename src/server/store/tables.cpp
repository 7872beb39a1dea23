// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/tables.h"

#include "platform/storage/files.h"

namespace server {

// Everything is read up front, so a name from a request never becomes part of a path.
Tables::Tables(const std::filesystem::path& contentFolder) {
  Load(TableKind::kTitle, contentFolder / "tables/title");
  Load(TableKind::kCatalog, contentFolder / "tables/catalogs");
  Load(TableKind::kServer, contentFolder / "tables/server");
}

Tables& Tables::operator=(Tables&& other) {
  // Locks both mutexes without risk of deadlock between them. The old tables go, and with them
  // whatever Find and Parsed have handed out from here.
  const std::scoped_lock lock(mutex_, other.mutex_);
  tables_ = std::move(other.tables_);
  return *this;
}

void Tables::Load(TableKind kind, const std::filesystem::path& folder) {
  // A missing folder is no error: its kind just has no tables.
  if (!std::filesystem::is_directory(folder)) return;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() != ".json") continue;
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the table " + file.string());
    // The name is the file's without its extension, so "tables/title/a.json" is found as "a";
    // subfolders are not searched.
    Set(kind, file.stem(), std::move(*text));
  }
}

const std::string* Tables::Find(TableKind kind, std::string_view name) const {
  const auto found = tables_.find({kind, std::string(name)});
  return found == tables_.end() ? nullptr : &found->second.text;
}

// Parsed calls this with mutex_ held, as it then fills the entry's models.
Tables::Table& Tables::Require(TableKind kind, std::string_view name) {
  const auto found = tables_.find({kind, std::string(name)});
  if (found == tables_.end()) throw std::runtime_error("there is no table " + std::string(name));
  return found->second;
}

void Tables::Set(TableKind kind, std::string name, std::string text) {
  // Replaces the whole entry, so models parsed from the old text go too and the next Parsed reads
  // the new one.
  tables_[{kind, std::move(name)}] = {.text = std::move(text)};
}

void Tables::Remove(TableKind kind, std::string name) {
  tables_.erase({kind, std::move(name)});
}

}  // namespace server
