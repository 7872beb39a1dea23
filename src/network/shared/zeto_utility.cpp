// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/zeto_utility.h"

#include <fmt/format.h>

#include <algorithm>

#include "network/models/collection_models.h"
#include "network/shared/player_utility.h"
#include "network/shared/purse.h"
#include "network/shared/reward_kind.h"
#include "network/shared/rule_error.h"
#include "network/shared/template_text.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/time/device_clock.h"

namespace ZetoUtility {
namespace {

using namespace PlayerUtility;
namespace caps = TemplateText::GAME_VALUE;

// Code points up to this one take a single byte of the same value, which lets gen_key narrow them
// to char without loss.
constexpr char32_t kLastAscii = 0x7F;

// Both ends of a range are included. Whatever lies outside all of them is refused, such as emoji,
// accented Latin letters and the ideographs beyond U+FFFF.
constexpr std::pair<char32_t, char32_t> kNicknameRanges[] = {
    {U'!', U'~'},      // ASCII without the space and the control characters
    {0x3001, 0x30FF},  // Japanese punctuation and kana, without the ideographic space
    {0x3400, 0x4DBF},  // rare ideographs
    {0x4E00, 0x9FAF},  // common ideographs
    {0xAC00, 0xD7A3},  // Hangul
    {0xFF00, 0xFFEF},  // full-width and half-width forms
};

// The two ASCII quotation marks lie between '!' and '~', so they must be turned away before the
// ranges are asked. Their full-width forms pass through the last range.
bool IsNicknameCharacter(char32_t character) {
  if (character == U'\'' || character == U'"') return false;
  return std::ranges::any_of(kNicknameRanges, [character](const auto& range) {
    return character >= range.first && character <= range.second;
  });
}

// Takes the smaller of the amount and the room left. With 95 held and a cap of 100, an amount of
// 10 gives 5. With 120 held the room is -20 and the result 0, so a holding above the cap is not
// cut down. The 64-bit `held` keeps the subtraction from overflowing an int.
int Fitting(std::int64_t held, int amount, int cap) {
  return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(amount, cap - held)));
}

// A unit already in the book keeps its first entry and time, so calling this again for the same
// unit changes nothing.
void Collect(CollectionUnit& book, int unitId) {
  if (FindRow(book.field, &rows::CollectedUnit::unit_id, unitId)) return;
  book.field.push_back({unitId, DeviceClock::Now().ToString()});
}

// A book that starts now takes over the older key and every unit owned, such as the first one.
void EnterOwnedUnitsInBook(UserData& record) {
  // The older key is read only while the newer one is absent. Reading it later would drop the
  // entries made since.
  const bool started = record.contains(UserKey::kCollectionUnit);
  auto book =
      ReadModel<CollectionUnit>(record, started ? UserKey::kCollectionUnit : UserKey::kCollection);
  const auto units = ReadModel<PlayerUnitModel>(record);
  for (const rows::OwnedUnit& unit : units.field) Collect(book, unit.unit_id);
  WriteModel(record, book);
}

// Holding exactly MAX_UNIT_COUNT already counts as full, and only the GASHAPON option may go
// beyond it. The refusal comes before add_unit, so it leaves the record as it was.
void GrantUnit(UserData& record, const TitleData& titles, int unitId, int option) {
  const bool full =
      std::ssize(ReadModel<PlayerUnitModel>(record).field) >= TemplateText::MAX_UNIT_COUNT;
  if (full && option != TemplateText::REWARD_OPTION::GASHAPON) {
    throw RuleError(TemplateText::OVER_PLAYER_UNIT_COUNT);
  }
  add_unit(record, titles, unitId, /*level=*/1, /*exp=*/0, /*scCount=*/0);
  // Has to follow add_unit, since the book is filled from the units now owned.
  EnterOwnedUnitsInBook(record);
}

}  // namespace

std::string Base64Encode(std::string_view text) {
  return EncodeBase64(text);
}

std::optional<std::string> Base64Decode(std::string_view base64) {
  return DecodeBase64(base64);
}

// Turns each code point outside ASCII into one '?', then writes the four CRC-32 bytes in
// hexadecimal. Different texts can share a key: "あ" and "い" both become "?".
std::string gen_key(std::string_view text) {
  std::string ascii;
  for (const char32_t character : DecodeUtf8(text)) {
    ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
  }
  std::string key;
  for (const char byte : Crc32().ComputeChecksumBytes(ascii)) {
    // The cast gives a number from 0 to 255, so each byte makes exactly two digits: 0x0A becomes
    // "0a".
    key += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  }
  return key;
}

// An empty name passes, as no character fails the test.
bool is_valid_nickname(std::string_view nickname) {
  return std::ranges::all_of(DecodeUtf8(nickname), IsNicknameCharacter);
}

int check_max_coin(const UserData& record, int amount) {
  return Fitting(Purse::Coins(record).Total(), amount, caps::MAX_COIN);
}

int check_max_seal(const UserData& record, int amount) {
  return Fitting(Purse::Seals(record).Total(), amount, caps::MAX_SEAL);
}

int check_max_heart(const UserData& record, int amount) {
  return Fitting(ReadCount(record, UserKey::kHeart), amount, caps::MAX_HEART);
}

int check_max_raid_heart(const UserData& record, int amount) {
  return Fitting(ReadCount(record, UserKey::kRaidHeart), amount, caps::MAX_RAID_HEART);
}

int check_clear_ticket(const UserData& record, int amount) {
  return Fitting(ReadCount(record, UserKey::kClearTicket), amount, caps::MAX_CLEAR_TICKET);
}

int check_max_item(const UserData& record, int itemId, int amount) {
  return Fitting(item_count(record, itemId), amount, caps::MAX_ITEM);
}

// Picks the grant by kind. The amount is settled, or refused, before the record is touched.
void reward(UserData& record, const TitleData& titles, std::string_view rewardType, int rewardId,
            int rewardCount, int rewardOption, std::string_view reason) {
  using namespace TemplateText;
  // Refuses a partial grant only under CANCEL. With 10 stones due and room for 4, CANCEL throws,
  // while any other option adds 4 and drops the other 6 without telling the caller.
  const auto allowed = [&](int fitting, int capCode) {
    if (fitting != rewardCount && rewardOption == REWARD_OPTION::CANCEL) throw RuleError(capCode);
    return fitting;
  };
  if (IsRewardKind(rewardType, EXP)) {
    add_exp(record, rewardCount);
  } else if (IsRewardKind(rewardType, SEAL)) {
    const auto add = reason == GIFT::GIFT_FROM_MONTHLY_TICKET ? add_seal : add_seal_free;
    // The bare MAX_SEAL is the refusal's code, while the cap itself is caps::MAX_SEAL. Both pass
    // as int, so the compiler would not notice a mix-up. The other capped kinds follow the same
    // pattern.
    add(record, allowed(check_max_seal(record, rewardCount), MAX_SEAL));
  } else if (IsRewardKind(rewardType, COIN)) {
    add_coin_free(record, allowed(check_max_coin(record, rewardCount), MAX_COIN));
  } else if (IsRewardKind(rewardType, HEART)) {
    add_heart(record, allowed(check_max_heart(record, rewardCount), MAX_HEART));
  } else if (IsRewardKind(rewardType, RAID_HEART)) {
    add_raid_heart(record, allowed(check_max_raid_heart(record, rewardCount), MAX_RAID_HEART));
  } else if (IsRewardKind(rewardType, ITEM)) {
    add_item(record, rewardId, allowed(check_max_item(record, rewardId, rewardCount), MAX_ITEM));
  } else if (IsRewardKind(rewardType, UNIT)) {
    // Adds one unit whatever `rewardCount` says, and leaves the option to GrantUnit.
    GrantUnit(record, titles, rewardId, rewardOption);
  } else if (IsRewardKind(rewardType, CLEAR_TICKET)) {
    add_clear_ticket(record, allowed(check_clear_ticket(record, rewardCount), MAX_CLEAR_TICKET));
  } else {
    throw RuleError(INVALID_REWARD_TYPE);
  }
}

}  // namespace ZetoUtility
