// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace server {

class Database;

// A named set of texts that no client can read or write, each under a key.
class TextCollection {
 public:
  TextCollection(Database& database, std::string name)
      : database_(&database), name_(std::move(name)) {}

  std::optional<std::string> Find(std::string_view key) const;
  std::vector<std::string> All(std::string_view keyPrefix) const;
  std::vector<std::string> Owned(std::string_view ownerId) const;
  void Put(std::string_view key, std::string_view text, std::string_view ownerId) const;
  void Remove(std::string_view key) const;

 private:
  Database* database_;
  std::string name_;
};

// Records that belong to the server, such as raids, rankings and spent codes.
template <class Record>
class Collection {
 public:
  Collection(Database& database, std::string name) : texts_(database, std::move(name)) {}

  std::optional<Record> Find(std::string_view key) const {
    const std::optional<std::string> text = texts_.Find(key);
    if (!text) return std::nullopt;
    return json::Read<Record>(*text);
  }

  // In the order in which their keys were first put.
  std::vector<Record> All(std::string_view keyPrefix = "") const {
    std::vector<Record> records;
    for (const std::string& text : texts_.All(keyPrefix)) {
      records.push_back(json::Read<Record>(text));
    }
    return records;
  }

  // Those of one owner, in the same order. An index finds them, where the prefix of All is
  // compared with every key of the collection.
  std::vector<Record> Owned(std::string_view ownerId) const {
    std::vector<Record> records;
    for (const std::string& text : texts_.Owned(ownerId)) {
      records.push_back(json::Read<Record>(text));
    }
    return records;
  }

  // Adds or replaces. A record with an owner goes when that player is erased.
  void Put(std::string_view key, const Record& record, std::string_view ownerId = "") const {
    texts_.Put(key, json::Write(record), ownerId);
  }

  void Remove(std::string_view key) const { texts_.Remove(key); }

 private:
  TextCollection texts_;
};

}  // namespace server
