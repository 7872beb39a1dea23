// SPDX-License-Identifier: GPL-3.0-or-later
// The coin power-up from its button to its result.

#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/team_records.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "rules/player/player_function.h"
#include "units/combine/combine_animation_controller.h"
#include "units/combine/combine_target.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/power_up/combine_result_panel.h"
#include "units/power_up/power_up_unit_main_panel.h"

// A purchase goes from this dialog to Combine, then waits in ExcuteCombine for the server's time,
// sends the request, and ends in ShowResult. Whether the booster ran at the tap is noted here,
// since the later steps must tell if it has ended since.
void PowerUpUnitMainPanel::OnPopUpCheck() {
  if (!bSettingComplete) return;
  boostStatusOnClick = IsBoost();
  DialogManager::Instance().AddDialog("LevelUpCheckDlg", "",
                                      WhileAlive(&PowerUpUnitMainPanel::PopUpCheckCallback),
                                      Dialog::BLACK_MASK);
}

void PowerUpUnitMainPanel::PopUpCheckCallback(const std::string& button) {
  if (button == "Yes") Combine();
}

// The state is checked again because coins and booster can change while the dialog is open. If the
// booster has ended, the player is told so instead of paying a price other than the boosted one.
void PowerUpUnitMainPanel::Combine() {
  if (UserInfoManager::Instance().TotalCoin() < coin_required) return OfferCoinExchange();
  if (boostStatusOnClick && !IsBoost()) return TellBoostExpired();
  if (addLevel > 0 && !sending_) StartTask(ExcuteCombine());
}

void PowerUpUnitMainPanel::TellBoostExpired() {
  // The offer goes back to one level at the current price once the message has been answered.
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::EXPIRED_BOOST,
                                      WhileAlive([this](const std::string&) { BtnDefault(); }));
}

Task PowerUpUnitMainPanel::ExcuteCombine() {
  // The panel's own clock may end the booster during the wait, which resets the offer.
  const Means means = lastMeans_;
  const auto now = co_await backend::ReadServerTime();
  // Without the server's time nothing is sent, and the player can try again.
  if (!now) co_return CLog::Error(now.Failure().message);

  UserInfoManager& user = UserInfoManager::Instance();
  // Either clock can end the booster: the server's time past the expiry, or the panel's own
  // countdown during the wait. Clearing the seconds makes the next offer use the full price.
  if (boostStatusOnClick && (*now > user.boosterExpiry_at_ || !IsBoost())) {
    user.BoosterSec = 0;
    co_return TellBoostExpired();
  }
  // Two confirmations can both be waiting above, as sending_ is set only when a request goes out;
  // the second stops here. Changed means have reset the offer, so the amount is no longer the one
  // that was confirmed.
  if (sending_ || means != lastMeans_) co_return;
  // The result panel compares the target with its earlier state, so that is saved before the
  // answer can change it.
  BackUpTarget();
  // The material list is empty, as this purchase takes coins only.
  CombineUnitSceneManager::Instance().combineAnimationController->SetCombineUnitIdList(
      CombineTarget()->UnitId, {});
  SendMaterialUnitData();
}

void PowerUpUnitMainPanel::SendMaterialUnitData() {
  APIPlayerUnitCompositionReq request;
  request.base_unit = CombineTarget()->UniqueID;
  request.coin = coin_required;
  sending_ = true;
  NetworkProcesser::Request<APIPlayerUnitCompositionRes>(
      APICommand::PLAYER_UNIT_COMPOSITION, request, PlayerFunction::player_unit_composition)
      .Then(Callback([this](const backend::Result<APIPlayerUnitCompositionRes>& answer) {
        // Cleared before the answer is examined, so that a failed request does not block the next
        // one.
        sending_ = false;
        if (!answer) return;
        TakeComposition(answer->field.at(0));
        if (UserInfoManager::Instance().IsTutorialOver()) {
          MissionRecordManager::Instance().OnUnitPowerupIncrease();
        }
        // The answer may come after the panel has gone. The unit's data and the mission count are
        // updated all the same, and only the display is skipped.
        if (!IsDestroyed()) ShowResult();
      }));
}

void PowerUpUnitMainPanel::ShowResult() {
  CombineUnitSceneManager::Instance().combineResultPanel->ShowPanel(
      GetBeforeCombinePlayerUnitData(), CombineTarget());
  ShowTarget();
  // Comes last, to count from the target's new level what the coins can still buy.
  BtnDefault();
}
