// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "network/models/stored_data.h"
#include "network/records/balances.h"

// The paid and the free balance of one currency. It is a copy: StoreIn puts it back.
class Purse {
 public:
  static Purse Coins(const UserData& record);
  // The seals of the platform that the record names.
  static Purse Seals(const UserData& record);

  int Paid() const { return paid_; }
  int Free() const { return free_; }
  std::int64_t Total() const { return std::int64_t{paid_} + free_; }

  // The paid balance goes first. False, and nothing taken, when the purse holds less or the price
  // is negative.
  [[nodiscard]] bool Spend(std::int64_t price);
  // What spending has taken from each balance, for the event logs.
  int PaidSpent() const { return paidSpent_; }
  int FreeSpent() const { return freeSpent_; }

  const char* PaidKey() const { return paidKey_; }
  const char* FreeKey() const { return freeKey_; }
  void StoreIn(UserData& record) const;

 private:
  Purse(const UserData& record, const char* paidKey, const char* freeKey);

  const char* paidKey_;
  const char* freeKey_;
  int paid_;
  int free_;
  int paidSpent_ = 0;
  int freeSpent_ = 0;
};

// All six balances, as replies give them.
rows::Balances BalancesOf(const UserData& record);
