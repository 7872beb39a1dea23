#pragma once

#include "framework/dialogs/dialog_base.h"

// The dialog "OptionDlg".
class OptionDlg : public DialogBase {
 public:
  // The paid and the free balances that it reports.
  void SetCurrenyReport(int seal, int freeSeal, int coin, int freeCoin) {
    balances_ = {seal, freeSeal, coin, freeCoin};
  }

 private:
  std::array<int, 4> balances_{};
};
