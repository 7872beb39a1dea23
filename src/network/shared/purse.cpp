// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/purse.h"

#include <algorithm>

#include "network/models/keys.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"

// Only the pointers to the keys are kept, so the key strings must outlive the purse.
Purse::Purse(const UserData& record, const char* paidKey, const char* freeKey)
    : paidKey_(paidKey),
      freeKey_(freeKey),
      paid_(ReadCount(record, paidKey)),
      free_(ReadCount(record, freeKey)) {}

Purse Purse::Coins(const UserData& record) {
  return Purse(record, UserKey::kCoin, UserKey::kCoinFree);
}

Purse Purse::Seals(const UserData& record) {
  // The case of the platform's name does not matter. Anything other than OS_IOS uses the Android
  // balances.
  if (ToUpper(ReadText(record, UserKey::kPlatform)) == TemplateText::OS_IOS) {
    return Purse(record, UserKey::kIosSeal, UserKey::kIosSealFree);
  }
  return Purse(record, UserKey::kAndroidSeal, UserKey::kAndroidSealFree);
}

// With 30 paid and 50 free, a price of 40 takes 30 and 10. The price is checked against the 64-bit
// total before the parts are narrowed to int.
bool Purse::Spend(std::int64_t price) {
  if (price < 0 || price > Total()) return false;
  const int fromPaid = static_cast<int>(std::min<std::int64_t>(price, paid_));
  const int fromFree = static_cast<int>(price - fromPaid);
  paid_ -= fromPaid;
  free_ -= fromFree;
  paidSpent_ += fromPaid;
  freeSpent_ += fromFree;
  return true;
}

// Overwrites both balances with the copy, so an amount added to the same keys in the record since
// the purse was made would be lost.
void Purse::StoreIn(UserData& record) const {
  WriteInt(record, paidKey_, paid_);
  WriteInt(record, freeKey_, free_);
}

// Reads the seals of both platforms, whichever one the record names.
rows::Balances BalancesOf(const UserData& record) {
  const rows::Seals seals = {.ios_seal = ReadCount(record, UserKey::kIosSeal),
                             .ios_seal_free = ReadCount(record, UserKey::kIosSealFree),
                             .android_seal = ReadCount(record, UserKey::kAndroidSeal),
                             .android_seal_free = ReadCount(record, UserKey::kAndroidSealFree)};
  return {seals, ReadCount(record, UserKey::kCoin), ReadCount(record, UserKey::kCoinFree)};
}
