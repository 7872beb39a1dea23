// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/collection.h"

#include <algorithm>

#include "server/store/database.h"

namespace server {
namespace {

// As SQL's substr counts them: every byte that does not go on a character before it.
std::int64_t CharactersIn(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

std::optional<std::string> TextCollection::Find(std::string_view key) const {
  return database_->Find("SELECT value FROM shared_records WHERE collection = ? AND key = ?",
                         {name_, key});
}

// The engines order texts by different rules, so the prefix is compared as it stands.
std::vector<std::string> TextCollection::All(std::string_view keyPrefix) const {
  return database_->Column(
      "SELECT value FROM shared_records WHERE collection = ?1 AND substr(key, 1, ?2) = ?3 "
      "ORDER BY number",
      {name_, CharactersIn(keyPrefix), keyPrefix});
}

std::vector<std::string> TextCollection::Owned(std::string_view ownerId) const {
  return database_->Column(
      "SELECT value FROM shared_records WHERE owner = ? AND collection = ? ORDER BY number",
      {ownerId, name_});
}

void TextCollection::Put(std::string_view key, std::string_view text,
                         std::string_view ownerId) const {
  database_->Run(
      "INSERT INTO shared_records (collection, key, owner, value) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (collection, key) DO UPDATE SET owner = ?3, value = ?4",
      {name_, key, ownerId, text});
}

void TextCollection::Remove(std::string_view key) const {
  database_->Run("DELETE FROM shared_records WHERE collection = ? AND key = ?", {name_, key});
}

}  // namespace server
