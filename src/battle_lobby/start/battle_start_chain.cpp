// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/start/battle_start_chain.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/waves/enemies_spawn_info.h"
#include "battle_lobby/start/battle_setup_steps.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/friend_team_data.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/models/keys.h"
#include "network/models/stored_data.h"
#include "network/records/api_command.h"
#include "network/records/friend_records.h"
#include "network/records/master_records.h"
#include "network/records/raid_records.h"
#include "network/records/stage_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"
#include "rules/content/raid_battle_function.h"
#include "rules/content/stage_function.h"
#include "rules/content/system_function.h"
#include "rules/content/unit_function.h"

namespace {

namespace Message = Define::StringMessage;
using BattleSetup::kNoWavesMessage;
using Define::BattleType;

// Carries a battle start from the stamina test to the server's acceptance, as a chain of tasks in
// which one step launches the next. Run leads to the helper's team, the waves, the unit data and
// last the start command of the battle type. The steps share one battle set-up, and later ones
// read what earlier ones stored, so their order matters. Failures end in Halt, at once or after a
// dialog, which frees the chain and calls onStopped. Settle calls onAccepted on success, while a
// watched video ends the run through onStaminaGranted.
GlobalSceneDataManager& Chosen() {
  return GlobalSceneDataManager::Instance();
}

BattleSettingData& SetUp() {
  return *BattleDataController::Instance().GetBattleSettingData();
}

// Both are empty when the table has no such row.
std::string StageWaves(const TitleData& tables, Define::BattleDifficulty difficulty) {
  const auto table = ReadModel<FieldsTable<APIStageJsonAllRes::Field>>(tables, TitleKey::kStage);
  for (const auto& row : table.fields) {
    if (row.id == Chosen().selectStage && row.difficulty == static_cast<int>(difficulty))
      return row.stage_json;
  }
  // LoadUnits takes an empty text as a stage without waves and stops the chain.
  return {};
}

std::string EventWaves(const TitleData& tables) {
  const auto table =
      ReadModel<FieldTable<APIEventStageStepAllRes::Field>>(tables, TitleKey::kEventStageStep);
  for (const auto& row : table.field) {
    // An event's waves depend on the event and its step; the order's difficulty plays no part.
    if (row.event_id == Chosen().selectEventId_ && row.step_id == Chosen().selectEventStep_)
      return row.battle_json;
  }
  return {};
}

// Fills the fields that the three start requests share, so a Request type needs both of them.
// Without a helper the friend's id is sent empty.
template <class Request>
Request StartRequest(const BattleStartChain::Order& order) {
  Request request;
  request.player_team = UserInfoManager::Instance().GetMyTeam()->teamId;
  request.select_friend_id = order.helperId;
  return request;
}

}  // namespace

// Reaching the limit already counts as full: with a limit of 100, owning 100 units stops the start
// and owning 99 does not.
bool BattleStartChain::IsUnitBoxFull() {
  const auto owned = static_cast<int>(UserInfoManager::Instance().GetAllUnitList().size());
  return owned >= ScCommValuse::Get().maxLimitUnitCount;
}

void BattleStartChain::Run(Order order, bool freeBattle) {
  // A second call during a run returns before it touches the order in progress. Halt and
  // RewardHeart clear the flag; an accepted start leaves it set.
  if (std::exchange(running_, true)) return;
  order_ = std::move(order);
  // Kept for the whole run, so that all the steps agree on the battle type.
  type_ = Chosen().currentBattleType;
  SceneManager::Instance().ActivateMask();
  // A free battle skips the stamina test and with it the offer of a video.
  if (freeBattle) return CreateSetUp();
  StartTask(CheckStamina());
}

// Without the server's time the test is left to the start command.
Task BattleStartChain::CheckStamina() {
  const auto time = co_await NetworkProcesser::Request<APIServerTimeRes>(
      APICommand::SERVER_TIME, APIServerTimeReq{}, SystemFunction::server_time,
      {.showLoading = false});
  // One point is enough to pass. The time matters only for judging whether a video may be offered.
  if (time && BattleStamina(type_).Left() <= 0) {
    OfferVideo(time->field.at(0).ToUtc());
  } else {
    CreateSetUp();
  }
}

void BattleStartChain::OfferVideo(DateTime serverTime) {
  const BattleStamina stamina(type_);
  // While the video is cooling down there is nothing to offer, so the run ends with the shortage
  // message.
  if (!stamina.IsVideoReady(serverTime))
    return HaltWith(stamina.ShortageMessage(), Stop::kNoStamina);

  // The mask is lifted for the question, but the chain still counts as running until PlayGetHeart
  // or a later step ends it.
  SceneManager::Instance().DeactivateMask();
  DialogManager::Instance().AddDialog("DefaultYesNo", stamina.VideoQuestion(),
                                      WhileAlive(&BattleStartChain::PlayGetHeart),
                                      Dialog::BLACK_MASK);
}

void BattleStartChain::PlayGetHeart(const std::string& buttonId) {
  // Any button other than "Yes" counts as declining.
  if (buttonId != "Yes") return Halt(Stop::kVideoDeclined);
  VideoManager::Instance().PlayVideo(WhileAlive([this] { StartTask(RewardHeart()); }),
                                     WhileAlive([this] { Halt(Stop::kFailed); }));
}

// Grants the point and ends the run without going on to the battle. Only the backend's count has
// grown, so Left() still gives the old number when onStaminaGranted is called.
Task BattleStartChain::RewardHeart() {
  SceneManager::Instance().ActivateMask();
  const BattleStamina stamina(type_);
  const auto granted = co_await stamina.GrantVideoReward();
  if (!granted) {
    CLog::Log(granted.Failure().message);
    co_return HaltWith(Message::NETWORK_ERROR, Stop::kFailed);
  }
  stamina.StartVideoCooldown();
  // Cleared before the callback, so that the callback may call Run again.
  running_ = false;
  onStaminaGranted();
}

void BattleStartChain::CreateSetUp() {
  // Tested before the new set-up is made, so a full box leaves the earlier one in place.
  if (IsUnitBoxFull()) return HaltWith(Message::MAX_UNIT_COUNT, Stop::kUnitCap);

  // Everything after this writes into the set-up made here.
  BattleDataController::Instance().CreateBattleSettingData(type_);
  SetUp().SetStageBattleDifficulty(order_.difficulty);
  if (order_.helperId.empty()) {
    // States plainly that there is no helper, so NeededUnitIds adds no units for one.
    SetUp().SetFriendTeamData(nullptr);
    LoadWaves();
  } else {
    StartTask(LoadHelperTeam());
  }
  // Does not wait for the loading begun above, so the effect can be heard even if a later step
  // fails.
  SoundManager::Instance().PlayEffect(SoundManager::BATTLE_START);
}

Task BattleStartChain::LoadHelperTeam() {
  APICurrentTeamUnitReq request;
  request.target_player_id = order_.helperId;
  const auto team = co_await NetworkProcesser::Request<APICurrentTeamUnitRes>(
      APICommand::CURRENT_TEAM_UNIT, request, FriendFunction::current_team_unit);
  // A helper whose team cannot be fetched stops the start; the battle does not go on without one.
  if (!team) co_return Halt(Stop::kFailed);

  // Stored before the waves are loaded, because LoadUnits later collects the helper's unit ids
  // from the set-up.
  SetUp().SetFriendTeamData(
      std::make_shared<FriendTeamData>(order_.helperId, team->field, order_.helperPicture));
  LoadWaves();
}

// A raid asks for its waves by its own request, while stages and events look theirs up in title
// data. This chain can start no other type.
void BattleStartChain::LoadWaves() {
  if (type_ == BattleType::RAID) {
    StartTask(LoadRaidWaves());
  } else if (type_ == BattleType::STAGE || type_ == BattleType::EVENT) {
    StartTask(LoadTableWaves());
  } else {
    HaltWith(kNoWavesMessage, Stop::kFailed);
  }
}

Task BattleStartChain::LoadTableWaves() {
  const bool isEvent = type_ == BattleType::EVENT;
  const std::string key = isEvent ? TitleKey::kEventStageStep : TitleKey::kStage;
  const auto tables = co_await backend::ReadTitleData({key});
  // This read does not go through NetworkProcesser, so the message is given here. Failed requests
  // of that class go straight to Halt.
  if (!tables) {
    CLog::Log(tables.Failure().message);
    co_return HaltWith(Message::NETWORK_ERROR, Stop::kFailed);
  }
  StartTask(LoadUnits(isEvent ? EventWaves(*tables) : StageWaves(*tables, order_.difficulty)));
}

Task BattleStartChain::LoadRaidWaves() {
  APIRaidJsonReq request;
  // A raid must have been chosen beforehand: value() throws when there is none.
  request.raid_id = Chosen().raidInfoData.value().raid_id;
  const auto answer = co_await NetworkProcesser::Request<APIRaidJsonRes>(
      APICommand::RAID_JSON, request, StageFunction::raid_json);
  if (!answer) co_return Halt(Stop::kFailed);
  if (answer->field.empty()) co_return HaltWith(kNoWavesMessage, Stop::kFailed);

  const auto& raid = answer->field.front();
  // Takes over the boss of the answer even when it differs. With 12 held and 15 received, 15 is
  // kept and the mismatch is logged; StartRaid then uses 15.
  if (std::exchange(Chosen().raidInfoData->boss_id, raid.boss_id) != raid.boss_id) {
    CLog::Error("raid boss id is invalid. not match raid_all info.");
  }
  StartTask(LoadUnits(raid.raid_json));
}

Task BattleStartChain::LoadUnits(std::string waveText) {
  const auto waves = json::TryRead<EnemiesSpawnInfo>(waveText);
  // Covers a row that was not found as well as a text that cannot be parsed.
  if (waveText.empty() || !waves) co_return HaltWith(kNoWavesMessage, Stop::kFailed);
  // Has to come before NeededUnitIds, which reads the enemies back from the set-up.
  SetUp().SetEnemiesSpawnInfo(*waves);

  APIUnitReq request;
  request.unit_id_list = BattleSetup::NeededUnitIds();
  const auto masters =
      co_await NetworkProcesser::Request<APIUnitRes>(APICommand::UNIT, request, UnitFunction::unit);
  if (!masters) co_return Halt(Stop::kFailed);
  SetUp().SetUnitMasterData(masters->field);

  const auto owned = co_await NetworkProcesser::Request<APIPlayerUnitRes>(
      APICommand::PLAYER_UNIT, BattleSetup::EquippedUnitsRequest(), UnitFunction::player_unit);
  if (!owned) co_return Halt(Stop::kFailed);
  BattleSetup::StorePlayerUnits(owned->field);

  // The start command goes out only when all the data is stored, so a failed load stops the chain
  // before the server is asked to begin.
  if (type_ == BattleType::RAID) {
    StartTask(StartRaid());
  } else {
    StartTask(type_ == BattleType::EVENT ? StartEvent() : StartStage());
  }
}

// Sorts the three outcomes of a start command: no answer, an answer with an error code, and
// acceptance.
void BattleStartChain::Settle(const auto& answer) {
  if (!answer) return Halt(Stop::kFailed);
  if (answer->IsError()) return Refuse(answer->result);
  // The token and balances are stored first, so whoever handles onAccepted finds them in place.
  BattleSetup::StoreStartAnswer(answer->field.at(0));
  onAccepted();
}

Task BattleStartChain::StartStage() {
  auto request = StartRequest<APIStageBattleStartReq>(order_);
  request.stage_id = Chosen().selectStage;
  request.difficulty = static_cast<int>(order_.difficulty);
  request.select_item_list = order_.items;
  // A full unit box is listed as a handled code, so that it reaches Refuse and gets a message of
  // its own.
  Settle(co_await NetworkProcesser::Request<APIStageBattleStartRes>(
      APICommand::STAGE_BATTLE_START, request, StageFunction::stage_battle_start,
      {.handledCodes = {ResponseCode::OVER_PLAYER_UNIT_COUNT}}));
}

Task BattleStartChain::StartEvent() {
  // Unlike the other two commands, this one sends no chosen items.
  auto request = StartRequest<APIEventBattleStartReq>(order_);
  request.event_id = Chosen().selectEventId_;
  request.step_id = Chosen().selectEventStep_;
  Settle(co_await NetworkProcesser::Request<APIEventBattleStartRes>(
      APICommand::EVENT_BATTLE_START, request, EventFunction::event_battle_start,
      {.handledCodes = {ResponseCode::OVER_PLAYER_UNIT_COUNT}}));
}

Task BattleStartChain::StartRaid() {
  using namespace ResponseCode;
  auto request = StartRequest<APIRaidBattleStartReq>(order_);
  request.raid_uuid = Chosen().raidInfoData->raid_uuid;
  request.select_item_list = order_.items;
  const auto answer = co_await NetworkProcesser::Request<APIRaidBattleStartRes>(
      APICommand::RAID_BATTLE_START, request, RaidBattleFunction::raid_battle_start,
      {.handledCodes = {OVER_PLAYER_UNIT_COUNT, ALREADY_RAID_JOIN_PLAYER, RAID_JOIN_COOLTIME,
                        EXPIRED_RAID_DISCOVERY}});
  // The boss is stored before Settle, because Settle reports the acceptance. Failures are only
  // passed over here; Settle deals with them.
  if (answer && !answer->IsError()) {
    const rows::RaidBoss& boss = answer->field.at(0).raid_info.at(0);
    // The id comes from the raid info that LoadRaidWaves brought up to date, the other values from
    // the answer.
    SetUp().SetRaidBoss(Chosen().raidInfoData->boss_id, boss.level, boss.raid_max_hp, boss.raid_hp,
                        boss.raid_join_time);
  }
  Settle(answer);
}

void BattleStartChain::Refuse(int code) {
  switch (code) {
    case ResponseCode::ALREADY_RAID_JOIN_PLAYER:
      return HaltWith(Message::ALREADY_RAID_CHALLENGE, Stop::kRaidRefused);
    case ResponseCode::EXPIRED_RAID_DISCOVERY:
      return HaltWith(Message::RAID_TIME_OVER, Stop::kRaidRefused);
    case ResponseCode::RAID_JOIN_COOLTIME:
      return HaltWith(Message::RAID_COOLTIME, Stop::kRaidRefused);
    // Serves OVER_PLAYER_UNIT_COUNT, the one handled code without its own case. Any other code
    // would get the same message.
    default:
      return HaltWith(Message::MAX_UNIT_COUNT, Stop::kUnitCap);
  }
}

void BattleStartChain::Halt(Stop reason) {
  // The flag and the mask are reset before the callback, so the listener may start a new run from
  // it.
  running_ = false;
  SceneManager::Instance().DeactivateMask();
  onStopped(reason);
}

void BattleStartChain::HaltWith(std::string_view message, Stop reason) {
  // Lifted at once so that the dialog can be answered. The run ends only when the dialog calls
  // back, and until then Run does nothing.
  SceneManager::Instance().DeactivateMask();
  DialogManager::Instance().AddDialog(
      "DefaultOk", message, WhileAlive([this, reason](const std::string&) { Halt(reason); }),
      reason == Stop::kNoStamina ? Dialog::BLACK_MASK : Dialog::NONE);
}

REGISTER_COMPONENT(BattleStartChain);
