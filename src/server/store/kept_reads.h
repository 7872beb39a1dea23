// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

// What one transaction has read of players' rows, as it has written them since, so that a call
// that reads a record again and again, as each change of a player's holdings does, reads its rows
// once. Only what passes through here is kept, and each transaction starts with nothing kept.
class KeptReads {
 public:
  using Record = std::map<std::string, std::string>;

  // The user data but the gift box, read whole.
  const Record* FindRecord(const std::string& player) const;
  void KeepRecord(const std::string& player, Record record);
  // Follows a write of one value, should the record be kept.
  void KeepValue(const std::string& player, std::string_view key, std::string_view value);

  // A balance, as last read or written.
  std::optional<int> FindBalance(const std::string& player, std::string_view currency) const;
  void KeepBalance(const std::string& player, std::string_view currency, int balance);

  // The gift box as its text, none for an empty box. Every write of the box forgets it.
  const std::optional<std::string>* FindGifts(const std::string& player) const;
  void KeepGifts(const std::string& player, std::optional<std::string> text);
  void ForgetGifts(const std::string& player);

  // Before the player's rows go.
  void ForgetPlayer(const std::string& player);
  void Clear();

 private:
  std::map<std::string, Record> records_;
  std::map<std::pair<std::string, std::string>, int> balances_;
  std::map<std::string, std::optional<std::string>> gifts_;
};

}  // namespace server
