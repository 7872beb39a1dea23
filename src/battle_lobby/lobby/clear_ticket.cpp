// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/lobby/clear_ticket.h"

#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/lobby/battle_lobby_scene_manager.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/battle_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_button.h"
#include "rules/content/stage_function.h"

namespace {

namespace Message = Define::StringMessage;

// A clear at a higher difficulty also counts for the lower ones, which relies on the enum values
// rising with difficulty. NONE is ruled out separately, because otherwise an uncleared stage would
// pass when the difficulty asked for is NONE too.
bool IsClearedAt(Define::BattleDifficulty difficulty) {
  const int stage = GlobalSceneDataManager::Instance().selectStage;
  const Define::BattleDifficulty cleared = UserInfoManager::Instance().GetStageClearInfo(stage);
  return cleared != Define::BattleDifficulty::NONE && cleared >= difficulty;
}

void Tell(std::string_view message) {
  DialogManager::Instance().AddDialog("DefaultOk", message);
}

NetworkCommClass::BattleResult ResultOf(const rows::StageOutcome& outcome,
                                        Define::BattleDifficulty difficulty) {
  NetworkCommClass::BattleResult result;
  result.stage_id = GlobalSceneDataManager::Instance().selectStage;
  result.difficulty = static_cast<int>(difficulty);
  // The player, level-up and battle rows must each have a first entry, as at(0) does not accept an
  // empty list. The unit, reward and bonus lists may be empty.
  result.player = outcome.player.at(0);
  result.levelup_reward = outcome.levelup_reward.at(0);
  result.battle_result = outcome.battle_result.at(0);
  result.unit = outcome.unit;
  result.reward = outcome.reward;
  result.extra_bonus = outcome.extra_bonus;
  const auto& found = outcome.treasure;
  // The first entry decides for the whole list: an id of 7 with a count of 0 means no treasure,
  // and the result keeps its empty default.
  if (!found.empty() && found[0].treasure_id != 0 && found[0].count != 0) result.treasure = found;
  return result;
}

}  // namespace

// Both the confirmation and the later deduction take the price from here, so the two agree as long
// as the difficulty does.
int ClearTicketCost(Define::BattleDifficulty difficulty) {
  using enum Define::BattleDifficulty;
  switch (difficulty) {
    case NORMAL:
      return ScCommValuse::Get().clearTicketNormalCount;
    case HARD:
      return ScCommValuse::Get().clearTicketHardCount;
    case VERY_HARD:
      return ScCommValuse::Get().clearTicketVeryHardCount;
    default:
      return 0;
  }
}

void ClearTicketButton::Start() {
  button_ = Get<UIButton>();
}

void ClearTicketButton::Update() {
  // The chosen difficulty can change at any time, so it is polled. The button is only ever
  // switched on here, which is why OnClearTicketButton checks the clear again.
  if (!button_->IsInteractable() &&
      IsClearedAt(BattleLobbySceneManager::Instance().difficultyStage)) {
    button_->SetInteractable(true);
  }
}

void BattleLobbySceneManager::OnClearTicketButton() {
  const UserInfoManager& user = UserInfoManager::Instance();
  if (user.Heart <= 0) return Tell(Message::NOT_ENOUGH_HEART);
  // Without a difficulty the cost would be 0, so the ticket check below would pass; the press ends
  // here without a message.
  if (difficultyStage == Define::BattleDifficulty::NONE) return;
  if (!IsClearedAt(difficultyStage)) return Tell(Message::CLEAR_TICKET_NOT_CLEAR_YET);

  const int cost = ClearTicketCost(difficultyStage);
  // Having exactly the cost is enough: at a cost of 3, three tickets pass and two are refused.
  if (user.ClearTicket < cost) return Tell(Message::NOT_ENOUGH_CLEAR_TICKET);
  DialogManager::Instance().AddDialog("DefaultYesNo",
                                      FormatText(Message::CONFIRM_CLEAR_TICKET_USE, cost),
                                      WhileAlive(&BattleLobbySceneManager::OnCleakTicketDialog));
}

void BattleLobbySceneManager::OnCleakTicketDialog(const std::string& buttonId) {
  // Case is ignored, so both "Yes" and "yes" confirm; any other button spends nothing.
  if (ToLower(buttonId) == "yes") StartTask(RequestClearTicekt());
}

Task BattleLobbySceneManager::RequestClearTicekt() {
  APIClearStageBattleReq request;
  request.stage_id = GlobalSceneDataManager::Instance().selectStage;
  request.player_team = UserInfoManager::Instance().GetMyTeam()->teamId;
  request.difficulty = static_cast<int>(difficultyStage);
  // NO_HEART is listed as handled so that it comes back as an answer to be explained here. An
  // absent answer just ends the task, and the rows are read only after both checks.
  const auto answer = co_await NetworkProcesser::Request<APIClearStageBattleRes>(
      APICommand::CLEAR_STAGE_BATTLE, request, StageFunction::clear_stage_battle,
      {.handledCodes = {ResponseCode::NO_HEART}});
  if (!answer) co_return;
  if (answer->IsError()) co_return Tell(Message::NOT_ENOUGH_HEART);
  ResponsClearStageBattle(answer->field.at(0));
}

void BattleLobbySceneManager::ResponsClearStageBattle(const rows::StageOutcome& outcome) {
  MissionRecordManager::Instance().OnStageClearIncrease();
  // The tickets are taken from the local count only after the server has answered with an outcome,
  // so a failed request costs the player nothing here.
  UserInfoManager::Instance().ClearTicket -= ClearTicketCost(difficultyStage);
  GlobalSceneDataManager::Instance().battleResultData = ResultOf(outcome, difficultyStage);

  // The result screen goes by the set-up's battle type, which may still be that of a raid.
  BattleDataController::Instance()
      .CreateBattleSettingData(Define::BattleType::STAGE)
      ->SetStageBattleDifficulty(difficultyStage);
  // The result data and the set-up must be complete before this load, since the result screen
  // reads them.
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_RESULT_SCENE, false);
}

REGISTER_COMPONENT(ClearTicketButton);
