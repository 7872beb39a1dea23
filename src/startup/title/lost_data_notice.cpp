// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/title/lost_data_notice.h"

#include <stdexcept>

// Picks the Japanese message for a kind of loss; the returned view points at a string literal, so
// it stays valid, and a value without a case throws.
std::string_view LostDataText(Loss loss) {
  switch (loss) {
    case Loss::kSignIn:
      return "この端末のアカウント情報がこわれていて\nもとに戻せなかったゾ…\n"
             "引き継ぎ情報があれば「データ引き継ぎ」で\nもとに戻せるゾ";
    case Loss::kDatabaseSinceCopy:
      return "データがこわれていたので\n最後にとっておいたデータに戻したゾ\n"
             "そのあとに進めた分は戻せなかったゾ…";
    case Loss::kDatabase:
      return "データがこわれていて\nもとに戻せなかったゾ…";
    case Loss::kSettings:
      return "設定がこわれていたので\nはじめの設定に戻したゾ";
  }
  throw std::invalid_argument("an unknown loss");
}
