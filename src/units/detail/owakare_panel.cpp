// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/detail/owakare_panel.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/team_records.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

// Shows what a unit would sell for, sends the sale once the player agrees, and passes the result
// on. After a successful answer the coins are taken over first, then OnSold removes the unit,
// closes the dialogs and has the calling lists rebuilt. InitPanel must run before a button is
// pressed, because the request reads the unit stored there.
void OwakarePanel::InitPanel(Ref<IUpdateInventoryPanel> targetPanel,
                             Ref<IUpdateUnitPanel> unitPanel, UnitDataPtr unitData) {
  callbackPanel_ = targetPanel;
  callbackUnitPanel_ = unitPanel;
  unitData_ = std::move(unitData);
  const int price =
      UnitEtcInfoMaster::GetUnitPrice(unitData_->GetUnitInfo()->rare, unitData_->Level);
  if (price >= 0) sellpriceLabel_->SetText(std::to_string(price));
}

void OwakarePanel::OnButtonClick(const std::string& buttonName) {
  // The exchange is reached only for "Yes", so other buttons leave the flag alone and a second
  // "Yes" sends nothing.
  if (buttonName != "Yes" || std::exchange(bSendServer, true)) return;

  APIPlayerUnitSellReq request;
  request.unit_unique_id = unitData_->UniqueID;
  NetworkProcesser::Request<APIPlayerUnitSellRes>(APICommand::PLAYER_UNIT_SELL, request)
      .Then(Callback([this](const backend::Result<APIPlayerUnitSellRes>& answer) {
        if (!answer) return;
        if (!answer->field.empty()) UserInfoManager::Instance().TakeCoins(answer->field.front());
        OnSold();
      }));
}

void OwakarePanel::OnSold() {
  // The unit goes before the lists are rebuilt, and even if the dialog has been destroyed
  // meanwhile.
  UserInfoManager::Instance().RemoveUnit(unitData_);
  if (IsDestroyed()) return;
  DialogManager::Instance().CloseAll(false);
  if (callbackPanel_) callbackPanel_->UpdateInventoryScrollView();
  if (callbackUnitPanel_) callbackUnitPanel_->UpdateUnitScrollView();
}

void OwakarePanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(sellpriceLabel_);
}

REGISTER_COMPONENT(OwakarePanel);
