// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/json/json.h"

namespace server {

enum class TableKind {
  kTitle,    // title data, which clients read too
  kCatalog,  // a backend::Catalog
  kServer,   // never sent to a client
};

// The baked tables. Each file is read once, and parsed once for each model that asks for it, by
// whichever call first asks while others may be reading.
class Tables {
 public:
  explicit Tables(const std::filesystem::path& contentFolder);
  // For tests, between calls.
  Tables& operator=(Tables&& other);

  // Null when there is no such table.
  const std::string* Find(TableKind kind, std::string_view name) const;

  // Throws when there is no such table.
  template <class Model>
  const Model& Parsed(TableKind kind, std::string_view name) {
    const std::lock_guard lock(mutex_);
    Table& table = Require(kind, name);
    std::shared_ptr<void>& model = table.models[typeid(Model)];
    if (!model) model = std::make_shared<Model>(json::Read<Model>(table.text));
    return *static_cast<const Model*>(model.get());
  }

  // For tests: a fixture in place of the baked table, or no such table at all.
  void Set(TableKind kind, std::string name, std::string text);
  void Remove(TableKind kind, std::string name);

 private:
  struct Table {
    std::string text;
    std::map<std::type_index, std::shared_ptr<void>> models;
  };

  void Load(TableKind kind, const std::filesystem::path& folder);
  Table& Require(TableKind kind, std::string_view name);

  std::mutex mutex_;
  std::map<std::pair<TableKind, std::string>, Table> tables_;
};

}  // namespace server
