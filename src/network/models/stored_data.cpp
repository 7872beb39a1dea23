// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/models/stored_data.h"

#include <algorithm>
#include <iterator>

#include "platform/text/numbers.h"

std::string ReadText(const StoredData& data, const std::string& key) {
  return data.contains(key) ? data.at(key) : std::string();
}

int ReadInt(const StoredData& data, const std::string& key) {
  return data.contains(key) ? ParseInt(data.at(key)) : 0;
}

std::int64_t ReadInt64(const StoredData& data, const std::string& key) {
  return data.contains(key) ? ParseInt64(data.at(key)) : 0;
}

void WriteInt(StoredData& data, const std::string& key, std::int64_t value) {
  data[key] = std::to_string(value);
}

UserData ChangedEntries(const UserData& before, const UserData& after) {
  UserData changed;
  std::ranges::set_difference(after, before, std::inserter(changed, changed.end()));
  return changed;
}
