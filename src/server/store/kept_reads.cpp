// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/kept_reads.h"

namespace server {

// Keeps records, balances and gift boxes in three maps by player, so that a later look-up is
// answered from memory. A look-up that finds nothing says so with null or no value, and does not
// read the rows itself. The pointers handed out lead into the maps, so they end when their entry
// is forgotten or cleared.
const KeptReads::Record* KeptReads::FindRecord(const std::string& player) const {
  const auto kept = records_.find(player);
  return kept == records_.end() ? nullptr : &kept->second;
}

void KeptReads::KeepRecord(const std::string& player, Record record) {
  records_[player] = std::move(record);
}

void KeptReads::KeepValue(const std::string& player, std::string_view key, std::string_view value) {
  const auto kept = records_.find(player);
  // One value must not start a record, since FindRecord would hand it out as the whole.
  if (kept != records_.end()) kept->second[std::string(key)] = value;
}

std::optional<int> KeptReads::FindBalance(const std::string& player,
                                          std::string_view currency) const {
  const auto kept = balances_.find({player, std::string(currency)});
  if (kept == balances_.end()) return std::nullopt;
  return kept->second;
}

void KeptReads::KeepBalance(const std::string& player, std::string_view currency, int balance) {
  balances_[{player, std::string(currency)}] = balance;
}

const std::optional<std::string>* KeptReads::FindGifts(const std::string& player) const {
  const auto kept = gifts_.find(player);
  // Null means nothing is kept; a pointer to no text is a box known to be empty.
  return kept == gifts_.end() ? nullptr : &kept->second;
}

void KeptReads::KeepGifts(const std::string& player, std::optional<std::string> text) {
  gifts_[player] = std::move(text);
}

void KeptReads::ForgetGifts(const std::string& player) {
  gifts_.erase(player);
}

void KeptReads::ForgetPlayer(const std::string& player) {
  records_.erase(player);
  std::erase_if(balances_, [&](const auto& kept) { return kept.first.first == player; });
  gifts_.erase(player);
}

void KeptReads::Clear() {
  records_.clear();
  balances_.clear();
  gifts_.clear();
}

}  // namespace server
