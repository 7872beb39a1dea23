// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's units, and what follows when one is gained twice.

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/screen_hooks.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/evolve_to_coin_panel.h"
#include "framework/dialogs/power_up_result_dlg.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/growth.h"
#include "network/shared/template_text.h"
#include "platform/engine/clog.h"
#include "platform/json/json.h"

namespace {

// Holds the player's units by unique id and turns repeated ones into upgrades or coins. AddUnit
// collects upgraded units in unitPowerup_, with their number of copies in duplicationUnits, and
// those already at the limit in unitConvert_. MergeUnit then presents them as a chain: the
// power-up dialog, the coin dialog and, after a battle, RetryStage, with each dialog's callback
// starting the next step. isBattle and mergeAddCoin carry MergeUnit's arguments across those
// callbacks.
void GoHome() {
  GlobalSceneDataManager::Instance().ClearBattleData();
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
}

std::string CompositionLogBody(PlayerUnitData& unit, int copies, const std::string& type) {
  const int maxLevel = unit.GetUnitInfo()->max_level;
  // The unit already has its new count here, so the copies are taken off to find the earlier cap:
  // a count of 5 after 2 copies is logged with the cap at 3.
  return json::Print(
      json::Object{{"unit_id", unit.UnitId},
                   {"add", UnitLevelCap(0, 1)},
                   {"before", UnitLevelCap(maxLevel, unit.SpecialComposeCount - copies)},
                   {"type", type}});
}

}  // namespace

UnitDataPtr UserInfoManager::GetMyInventoryUnit(std::int64_t uniqueId) const {
  return myInventoryUnitList_.contains(uniqueId) ? myInventoryUnitList_.at(uniqueId) : nullptr;
}

UnitDataPtr UserInfoManager::OwnedOfKind(int unitId) const {
  for (const auto& [uniqueId, unit] : myInventoryUnitList_) {
    if (unit->UnitId == unitId) return unit;
  }
  return nullptr;
}

void UserInfoManager::AddUnit(const UnitDataPtr& data, bool isNew) {
  if (isNew) NewMarks(NewMarkManager::UNIT).AddData(std::to_string(data->UniqueID));
  const UnitDataPtr owned = OwnedOfKind(data->UnitId);
  if (!owned) {
    AddUnitCollection(data->UnitId);
    // A unique id that is already in use keeps its present unit.
    if (!GetMyInventoryUnit(data->UniqueID)) myInventoryUnitList_[data->UniqueID] = data;
    return;
  }

  // Copied before the increase below, so the gained object shows the count as it was before this
  // copy.
  data->SpecialComposeCount = owned->SpecialComposeCount;
  if (owned->SpecialComposeCount >= TemplateText::MAX_SC_COUNT) {
    // Queued once for each surplus copy, so the same unit can be in the list several times.
    return unitConvert_.push_back(owned);
  }
  ++owned->SpecialComposeCount;
  owned->SetUnitInfo(nullptr);
  // Only the first copy finds 0 here. A unit gained three times is listed once, with a count of 3.
  if (duplicationUnits[owned->UnitId]++ == 0) unitPowerup_.push_back(owned);
}

void UserInfoManager::AddUnit(std::int64_t uniqueId, int unitId) {
  // Only the unique id is compared. A second unit of the same kind is stored as its own entry
  // here, not turned into an upgrade.
  if (GetMyInventoryUnit(uniqueId)) return CLog::Log(fmt::format("duplicate Unit! {}", uniqueId));
  AddUnitCollection(unitId);
  myInventoryUnitList_[uniqueId] = std::make_shared<PlayerUnitData>(uniqueId, unitId, 0, 0, 0);
}

void UserInfoManager::RemoveUnit(const UnitDataPtr& data) {
  // Taken before the erase, since the argument may refer to the map's own entry.
  const std::int64_t uniqueId = data->UniqueID;
  myInventoryUnitList_.erase(uniqueId);
  NewMarks(NewMarkManager::UNIT).DeleteData(std::to_string(uniqueId));
}

void UserInfoManager::MergeUnit(bool result, const std::string& type, bool addCoin) {
  isBattle = result;
  mergeAddCoin = addCoin;
  if (unitPowerup_.empty()) return ConvertCoin();

  std::vector<std::string> bodies;
  for (const UnitDataPtr& unit : unitPowerup_) {
    bodies.push_back(CompositionLogBody(*unit, duplicationUnits[unit->UnitId], type));
  }
  SendUpdateLogEvenListReq("unit_comp_log", bodies, bodies);

  const auto goOn = WhileAlive([this](const std::string&) { ConvertCoin(); });
  DialogManager::Instance()
      .AddDialog<PowerUpResultDlg>("PowerResultsDlg", {}, goOn, Dialog::BLACK_MASK)
      ->CreatePanel(unitPowerup_);
  unitPowerup_.clear();
  // Without this, the count would still be above zero at the unit's next gain, and AddUnit would
  // not queue it again.
  duplicationUnits.clear();
}

void UserInfoManager::ConvertCoin() {
  if (unitConvert_.empty()) {
    if (isBattle) RetryStage();
    return;
  }
  DialogBase::DialogCallback goOn;
  // Outside battle the callback stays empty, so the chain ends with this dialog.
  if (isBattle) goOn = WhileAlive([this](const std::string&) { RetryStage(); });
  // The exchange empties the list while handing it over, so the next merge starts afresh.
  DialogManager::Instance()
      .AddDialog<EvolveToCoinPanel>("EvolveToCoinPanel", {}, goOn, Dialog::BLACK_MASK)
      ->InitLabelPanel(std::exchange(unitConvert_, {}), mergeAddCoin);
}

// Only stages and events can be fought again from their result.
void UserInfoManager::RetryStage() {
  const Define::BattleType type = ScreenHooks::Get().battleType();
  const bool canRetry = type == Define::BattleType::STAGE || type == Define::BattleType::EVENT;
  if (!canRetry || !IsTutorialOver()) return GoHome();
  DialogManager::Instance().AddDialog(
      "BattleRetryDlg", {}, WhileAlive(&UserInfoManager::RetryStageCallback), Dialog::BLACK_MASK);
}

void UserInfoManager::RetryStageCallback(const std::string& buttonId) {
  if (buttonId == "No") return GoHome();
  // Any other button id leaves the player where they are.
  if (buttonId != "Yes") return;
  SceneManager::Instance().ActivateMask();
  ScreenHooks::Get().retryBattle();
}
