// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/options/currency_report.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

// Shows four balances as plain numbers with the counter "個" appended, so 1200 reads "1200個" and
// zero reads "0個". Each call replaces all four texts, and the labels have to be bound before it.
void CurrencyReport::SetCurrency(int seal, int freeSeal, int coin, int freeCoin) {
  const auto pieces = [](int count) { return std::to_string(count) + "個"; };
  sealLabel_->SetText(pieces(seal));
  freeSealLabel_->SetText(pieces(freeSeal));
  coinLabel_->SetText(pieces(coin));
  freeCoinLabel_->SetText(pieces(freeCoin));
}

void CurrencyReport::Bind(Binder& bind) {
  BIND_FIELD(sealLabel_);
  BIND_FIELD(freeSealLabel_);
  BIND_FIELD(coinLabel_);
  BIND_FIELD(freeCoinLabel_);
}

REGISTER_COMPONENT(CurrencyReport);
