// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "units/list/update_unit_panel.h"

// The farewell: sells one unit for coins.
class OwakarePanel : public DialogBase {
 public:
  static constexpr char kName[] = "OwakarePanel";

  // Either list may be none. They are rebuilt after the sale.
  void InitPanel(Ref<IUpdateInventoryPanel> targetPanel, Ref<IUpdateUnitPanel> unitPanel,
                 UnitDataPtr unitData);
  void OnButtonClick(const std::string& buttonName) override;
  void Bind(Binder& bind) override;

 private:
  void OnSold();

  Ref<UILabel> sellpriceLabel_;
  UnitDataPtr unitData_;
  Ref<IUpdateInventoryPanel> callbackPanel_;
  Ref<IUpdateUnitPanel> callbackUnitPanel_;
  bool bSendServer = false;
};
