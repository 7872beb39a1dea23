// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UILabel;

// Lists the paid and the free balances apart.
class CurrencyReport : public Component {
 public:
  void SetCurrency(int seal, int freeSeal, int coin, int freeCoin);

  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> sealLabel_;
  Ref<UILabel> freeSealLabel_;
  Ref<UILabel> coinLabel_;
  Ref<UILabel> freeCoinLabel_;
};
