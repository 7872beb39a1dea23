// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/account/migration_preview.h"

#include "network/records/account_records.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"

// Words the question from the account's level, name and the balances that survive the move. On the
// same platform paid and free amounts are added up; across platforms only the free ones count, and
// a warning follows.
std::string MigrationPreviewText(const rows::MigrationPreview& account, std::string_view platform) {
  namespace Message = Define::StringMessage;
  const auto question = [&](int stones, int coins) {
    // The name is a player's own text, so it is escaped to keep label markup in it from taking
    // effect.
    return FormatText(Message::CONFIRM_MIGRATION, account.level, UILabel::Escape(account.nick),
                      stones, coins);
  };
  const bool android = platform == TemplateText::OS_ANDROID;
  if (account.platform == platform) {
    const int stones = android ? account.android_seal + account.android_seal_free
                               : account.ios_seal + account.ios_seal_free;
    return question(stones, account.coin + account.coin_free);
  }
  // An Android target here means the free stones of the iOS side. With ios_seal 50, ios_seal_free
  // 30, coin 200 and coin_free 10, the question names 30 and 10; a move within iOS would name 80
  // and 210.
  const int freeStones = android ? account.ios_seal_free : account.android_seal_free;
  return question(freeStones, account.coin_free) + "\n\n" + Message::WARNNING_MIGRATION_SEAL;
}
