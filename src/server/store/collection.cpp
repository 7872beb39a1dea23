// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/collection.h"

#include "server/store/database.h"

namespace server {

std::optional<std::string> TextCollection::Find(std::string_view key) const {
  return database_->Find("SELECT value FROM shared_records WHERE collection = ? AND key = ?",
                         {name_, key});
}

std::vector<std::string> TextCollection::All(std::string_view keyPrefix) const {
  const std::string pastPrefix = std::string(keyPrefix) + '\xFF';  // a byte that UTF-8 never has
  return database_->Column(
      "SELECT value FROM shared_records WHERE collection = ? AND key >= ? AND key < ? "
      "ORDER BY number",
      {name_, keyPrefix, pastPrefix});
}

void TextCollection::Put(std::string_view key, std::string_view text,
                         std::string_view ownerId) const {
  database_->Run(
      "INSERT INTO shared_records (collection, key, owner, value) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT DO UPDATE SET owner = ?3, value = ?4",
      {name_, key, ownerId, text});
}

void TextCollection::Remove(std::string_view key) const {
  database_->Run("DELETE FROM shared_records WHERE collection = ? AND key = ?", {name_, key});
}

}  // namespace server
