// SPDX-License-Identifier: GPL-3.0-or-later
// What the battle tells the server: its end, and a continue for stones.

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/battle_end_results.h"
#include "battle/flow/game_manager.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/arena_records.h"
#include "network/records/battle_records.h"
#include "network/records/raid_records.h"
#include "network/shared/string_message.h"
#include "rules/content/event_function.h"
#include "rules/content/raid_battle_function.h"
#include "rules/content/stage_function.h"

namespace {

using NetworkCommClass::BattleResult;

// Reports a finished battle to the server, leaves the scene according to the answer, and buys a
// continue with stones. SendBattleResult records the outcome, SendEndRequest picks the command by
// battle type, and the matching response handler passes the server's row to LeaveBattle. When the
// send is given up, OfferToResendEnd asks the player and may enter SendEndRequest again. The end
// requests read battleResult_ and playTime_, so both must hold their final values before sending.
// An answer can arrive after the manager is destroyed, which is why the handlers pass on or test
// IsDestroyed.
constexpr float kEndlessPointsPerSecond = 10;
constexpr int kEndlessPointsPerPhase = 10000;

// The end requests and the continue request carry this same token, taken from the battle's
// settings.
const std::string& BattleToken() {
  return BattleDataController::Instance().GetBattleSettingData()->GetBattleToken();
}

// The damage done to the boss in this battle.
int RaidScore() {
  // Hit points below zero count as zero, so overkill adds nothing to the score. With 5000 in the
  // battle data, a boss left at 1200 gives 3800, and one driven to -200 gives 5000, not 5200.
  return BattleDataController::Instance().GetRaidBossCurrentHp() -
         std::max(0, EnemiesSpawnManager::Instance().GetBossCurrentHp());
}

// None for a failure.
template <class Response>
std::optional<typename Response::Field> FirstRow(const Answer& answer) {
  // An error becomes nullopt, and the handlers then stop before they change any record or scene.
  const Response response = NetworkProcesser::RecvProcess<Response>(answer);
  if (response.IsError()) return std::nullopt;
  return response.field.at(0);
}

// The stamina is read again also once the battle has gone, as after a return to the title; the
// scene changes only from the battle.
void LeaveBattle(BattleResult result, bool battleGone) {
  const bool retired = result.battle_result == static_cast<int>(Define::BattleResult::RETIRE);
  if (retired) UserInfoManager::Instance().SendHeartCheck();
  // Without a battle there is no scene to leave, so the result is dropped here.
  if (battleGone) return;
  if (retired) return SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
  // The result is stored before the load is requested, so that it is in place when the result
  // scene starts.
  GlobalSceneDataManager::Instance().battleResultData = std::move(result);
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_RESULT_SCENE, false);
}

}  // namespace

// Fills the fields that the battle types share; SendEndRequest then adds or overrides what is
// special to one type. The outcome comes from battleResult_, so SendBattleResult has to set it
// first. The play time is cut to whole seconds: 59.9 is sent as 59.
template <class Request>
Request GameManager::EndRequest() const {
  Request request;
  request.battle_result = static_cast<int>(battleResult_);
  request.battle_token = BattleToken();
  request.use_item_list = BattleDataController::Instance().GetCurrentBattleLog()->GetUsedItemList();
  request.playtime = static_cast<int>(playTime_);
  return request;
}

void GameManager::SendBattleResult(Define::BattleResult result) {
  resultSent_ = true;
  battleResult_ = result;
  // A stage notes its end in the log before the request goes out; ResponseStageBattleEnd adds
  // NoteEndReported once the server has accepted it.
  if (BattleDataController::Instance().GetBattleType() == Define::BattleType::STAGE) {
    BattleDataController::Instance().GetCurrentBattleLog()->NoteEnd(static_cast<int>(result),
                                                                    static_cast<int>(playTime_));
  }
  TimeScaleController::RestoreTimeScale(TimeScaleController::kBattleLose);
  // The request reads the current log and the boss's hit points, so it is built before the log is
  // ended and the spawner reset.
  SendEndRequest();
  BattleDataController::Instance().BattleLogEnd();
  EnemiesSpawnManager::Instance().Reset();
}

void GameManager::SendEndRequest() {
  // Passed to each send as its last argument. WhileAlive keeps a late failure from starting the
  // task on a destroyed manager.
  const auto giveUp = WhileAlive([this] { StartTask(OfferToResendEnd()); });
  // There is no default case: a battle type that is not listed sends nothing.
  switch (BattleDataController::Instance().GetBattleType()) {
    case Define::BattleType::STAGE:
      return NetworkProcesser::SendProcess(APICommand::STAGE_BATTLE_END,
                                           EndRequest<APIStageBattleEndReq>(),
                                           Callback(&GameManager::ResponseStageBattleEnd),
                                           StageFunction::stage_battle_end, true, giveUp);
    case Define::BattleType::RAID: {
      auto request = EndRequest<APIRaidBattleEndReq>();
      // The score is no part of EndRequest, so raids and endless battles set it themselves.
      request.score = RaidScore();
      return NetworkProcesser::SendProcess(APICommand::RAID_BATTLE_END, request,
                                           Callback(&GameManager::ResponseRaidBattleEnd),
                                           RaidBattleFunction::raid_battle_end, true, giveUp);
    }
    case Define::BattleType::EVENT:
      return NetworkProcesser::SendProcess(APICommand::EVENT_BATTLE_END,
                                           EndRequest<APIEventBattleEndReq>(),
                                           Callback(&GameManager::ResponseEventStageBattleEnd),
                                           EventFunction::event_battle_end, true, giveUp);
    case Define::BattleType::INFINITY_BATTLE: {
      auto request = EndRequest<APIInfinityBattleEndReq>();
      request.score = EndlessScore();
      return NetworkProcesser::SendProcess(APICommand::INFINITY_BATTLE_END, request,
                                           Callback(&GameManager::ResponseInfinityBattleEnd), true,
                                           giveUp);
    }
    case Define::BattleType::FRIEND_BATTLE: {
      auto request = EndRequest<APIPvpBattleEndReq>();
      // Overrides the play time from EndRequest: a friend battle reports 0.
      request.playtime = 0;
      return NetworkProcesser::SendProcess(APICommand::PVP_BATTLE_END, request,
                                           Callback(&GameManager::ResponsePvpBattleEnd), true,
                                           giveUp);
    }
  }
}

// The battle is over and none of its buttons works, so the player needs a way on from here.
Task GameManager::OfferToResendEnd() {
  // The network layer has the first word, and may be returning to the title.
  co_await NextFrame();
  // Lets the player close an open notice first, so that the question does not appear on top of it.
  co_await WaitUntil([] { return DialogManager::Instance().GetDialogs("DefaultOk").empty(); });
  // After a logout the battle is being left anyway, so nothing is asked.
  if (GlobalSceneDataManager::Instance().bLogout_) co_return;
  DialogManager::Instance().AddDialog(
      "DefaultYesNo",
      "バトルの結果を送れなかったゾ。\nもう一度送る？\n送らないとタイトル画面に戻るゾ。",
      WhileAlive([this](const std::string& buttonId) {
        // Yes sends again with a new give-up handler, so a further failure asks again, without a
        // limit on attempts. Another button goes on to the network layer's own handler for the
        // title screen.
        buttonId == "Yes" ? SendEndRequest() : NetworkProcesser::MoveTopMsgboxCallback(buttonId);
      }));
}

// Ten points a second, cut to a whole number after the multiplication so that tenths of a second
// count, plus 10000 for each completed phase. 12.58 seconds and 2 phases give 125 + 20000 = 20125.
int GameManager::EndlessScore() const {
  const int phases =
      BattleDataController::Instance().GetCurrentBattleLog()->GetPreviousSpawnsCompleteCount();
  return static_cast<int>(playTime_ * kEndlessPointsPerSecond) + phases * kEndlessPointsPerPhase;
}

// Knockdowns count whatever the outcome, while the clear depends on the flag.
void GameManager::CountMissions(bool cleared) const {
  MissionRecordManager& missions = MissionRecordManager::Instance();
  // The answer can outlive the battle, so the unit manager may be gone; its knockdowns are then
  // left out.
  if (enemyUnitManager_) {
    missions.OnEnemyKnockdownIncrease(enemyUnitManager_->GetTotalDeathUnitCount());
  }
  if (cleared) missions.OnStageClearIncrease();
}

void GameManager::ResponseStageBattleEnd(const Answer& answer) {
  const auto row = FirstRow<APIStageBattleEndRes>(answer);
  if (!row) return;
  BattleDataController::Instance().GetCurrentBattleLog()->NoteEndReported();
  // A stage played within the tutorial adds nothing to the missions. The win is judged by the
  // server's row, not by battleResult_.
  if (UserInfoManager::Instance().IsTutorialOver()) {
    CountMissions(Is(*row, Define::BattleResult::WIN));
  }
  LeaveBattle(StageResult(*row), IsDestroyed());
}

void GameManager::ResponseRaidBattleEnd(const Answer& answer) {
  const auto row = FirstRow<APIRaidBattleEndRes>(answer);
  if (!row) return;
  // A raid adds its knockdowns, even when retired from, but never counts as a stage clear.
  CountMissions(false);
  // A retired raid goes to the lobby instead of the result scene, so its row is not kept.
  if (!Is(*row, Define::BattleResult::RETIRE)) {
    GlobalSceneDataManager::Instance().raidBattleResultData = row;
  }
  LeaveBattle(ResultWithGrowth(*row), IsDestroyed());
}

void GameManager::ResponseEventStageBattleEnd(const Answer& answer) {
  const auto row = FirstRow<APIEventBattleEndRes>(answer);
  if (!row) return;
  CountMissions(Is(*row, Define::BattleResult::WIN));
  LeaveBattle(EventResult(*row), IsDestroyed());
}

// Unlike stages, raids and events, the endless battle and the friend battle add nothing to the
// missions here.
void GameManager::ResponseInfinityBattleEnd(const Answer& answer) {
  if (const auto row = FirstRow<APIInfinityBattleEndRes>(answer))
    LeaveBattle(ResultWithGrowth(*row), IsDestroyed());
}

// The answer has the form of the endless battle's.
void GameManager::ResponsePvpBattleEnd(const Answer& answer) {
  if (const auto row = FirstRow<APIInfinityBattleEndRes>(answer))
    LeaveBattle(BareResult(*row), IsDestroyed());
}

// Stones equal to the price are enough: at a price of 5, a player with 5 continues at once and one
// with 4 gets the question.
void GameManager::OfferPaidContinue() {
  if (UserInfoManager::Instance().TotalSeal() >= ScCommValuse::Get().stageContinueSeal_) {
    return SendContinue();
  }
  // Any stones will do, and the stone tab gives some for a video, so the question leads somewhere.
  DialogManager::Instance().AddDialog("DefaultYesNo", Define::StringMessage::NOT_ENOUGH_SEAL,
                                      WhileAlive(&GameManager::CallbackSealPanel));
}

void GameManager::CallbackSealPanel(const std::string& buttonId) {
  if (buttonId == "Yes") OpenShop(ShopTab::SEAL);
}

void GameManager::SendContinue() {
  // The view is hidden while the request is under way, so its buttons cannot send a second one.
  resultAnimation_->Owner().SetActive(false);
  APIStageContinueReq request;
  request.battle_token = BattleToken();
  const AnswerHandler handler = Callback(&GameManager::ResponseContinue);
  // A continue that failed for good shows the result view again, so that the player is not left on
  // a stopped battle with nothing to tap.
  const auto offerAgain = WhileAlive([this] { resultAnimation_->Owner().SetActive(true); });
  const Define::BattleType type = BattleDataController::Instance().GetBattleType();
  if (type == Define::BattleType::STAGE) {
    NetworkProcesser::SendProcess(APICommand::STAGE_CONTINUE, request, handler,
                                  StageFunction::stage_continue, true, offerAgain);
  } else if (type == Define::BattleType::EVENT) {
    NetworkProcesser::SendProcess(APICommand::EVENT_STAGE_CONTINUE, request, handler,
                                  StageFunction::event_stage_continue, true, offerAgain);
  }
}

void GameManager::ResponseContinue(const Answer& answer) {
  const auto balances = FirstRow<APIStageContinueRes>(answer);
  if (!balances) return;
  // The balances belong to the player and not to the battle, so they are taken over even if the
  // manager has been destroyed meanwhile. Only the restart needs a living battle.
  UserInfoManager::Instance().TakeSeals(*balances);
  UserInfoManager::Instance().TakeCoins(*balances);
  if (!IsDestroyed()) ContinueGame();
}
