// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/entry/entry_main.h"

#include "battle/flow/battle_data_controller.h"
#include "framework/catalogue/catalogue_fill.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/network_error_dlg.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/records/battle_records.h"
#include "network/records/news_records.h"
#include "network/records/shop_records.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"
#include "rules/content/item_function.h"
#include "rules/content/stage_function.h"
#include "rules/content/system_function.h"
#include "rules/content/unit_function.h"
#include "rules/player/player_function.h"
#include "startup/entry/loading_game_controller.h"
#include "startup/entry/start_button_controller.h"
#include "startup/notice/notice_manager.h"

namespace {

// Drives the loading scene as a chain: NowStepProc shows the progress and starts the request for
// step_, and FinishStep moves step_ on by one and calls it again. Steps that only store an answer
// go through Load with a fill function; the others have a coroutine of their own. A step without a
// usable answer does not finish and holds the chain, except for the news, whose failure is passed
// over. The archive step ends in ReadyToPlay, which sends the coins won in the running game and
// then changes the scene.
void StoreCommonValues(const APIScCommValuseRes& answer) {
  // The first row is the one used, and at() throws if the answer has none.
  ScCommValuse::Set(answer.field.at(0));
}

void StoreUnits(const APIUnitAllRes& answer) {
  UnitInfoManager::Instance().SetUnitInfo(answer.field);
}

void StoreRareExp(const APICompositionRareExpAllRes& answer) {
  UnitInfoManager::Instance().SetCompositionMasterDataRareExp(answer.field);
}

void StoreScPercent(const APICompositionScPercentAllRes& answer) {
  UnitInfoManager::Instance().SetCompositionMasterDataScPercent(answer.field);
}

void MarkNews(const APIGetNewsRes& answer) {
  GlobalSceneDataManager::Instance().newsNotifyList_.field.clear();
  std::vector<std::string> codes;
  for (const rows::News& news : answer.field) codes.push_back(news.code);
  // Called for an empty answer as well, with no codes to keep.
  NewMarks(NewMarkManager::NEWS).KeepOnly(codes);
}

}  // namespace

void EntryMain::OnCreate() {
  // Preparation only; the first request goes out in Start.
  CatalogueFill::Begin();
  GlobalSceneDataManager::Instance().Reset();
}

void EntryMain::Start() {
  DialogManager::Instance().CloseAll(false);
  stepLabel_->SetText(Define::StringMessage::ENTRY_DATA_LOADING);
  NowStepProc();
}

// Sends a default Req, so it suits only requests that need no parameters, and Res follows from the
// parameter of `fill`. The step is noted when the request goes out, not when the answer comes: if
// the chain has moved from step 5 to 6 meanwhile, FinishStep(5) does nothing. `fill` has run by
// then, so a late answer is still stored.
template <class Req, class Res>
void EntryMain::Load(std::string_view command, NetworkProcesser::Rule<Req> rule,
                     void (*fill)(const Res&)) {
  NetworkProcesser::Request<Res>(command, Req{}, rule, {.showLoading = false})
      .Then(WhileAlive([this, fill, step = step_](const backend::Result<Res>& answer) {
        // Neither stores nor finishes, so the chain stays at this step.
        if (!answer) return;
        fill(*answer);
        FinishStep(step);
      }));
}

void EntryMain::NowStepProc() {
  using namespace APICommand;
  using Player = PlayerFunction;
  const auto run = [this](Task task) { StartTask(std::move(task)); };

  // Steps count from 0, and REQUEST_ASSETBUNDLE is 28. Step 14 therefore shows 14 / 28 * 0.5, a
  // quarter of the bar, and the archive step begins at one half. A step inserted before it shifts
  // these shares by itself.
  entryProgress_->SetValue(static_cast<float>(step_) / float{REQUEST_ASSETBUNDLE} * kChainShare);
  // There is no default, so a compiler that checks enum switches can point out a new step without
  // a case.
  switch (step_) {
    case REQUEST_MINI_GAME_DATA:
      return run(RequestMiniGameData());
    case REQUEST_FORCE_DISCONNECT_PROC:
      return run(RequestForceDisconnectProc());
    case REQUEST_PLAYER_STAGE_CLEAR_DATA:
      return Load(PLAYER_STAGE_CLEAR_INFO, Player::player_stage_clear_info,
                  ProfileFill::ClearedStages);
    case REQUEST_SC_COMM_VALUSE:
      return Load(SC_COMM_VALUE, EventFunction::sc_comm_value, StoreCommonValues);
    case REQUEST_UNIT_MASTER:
      return Load(UNIT_ALL, UnitFunction::unit_all, StoreUnits);
    case REQUEST_UNIT_LEADER_SKILL_MASTER:
      return Load(UNIT_LEADER_SKILL_ALL, UnitFunction::unit_leader_skill_all,
                  CatalogueFill::LeaderSkills);
    case REQUEST_UNIT_EXP_MASTER:
      return Load(UNIT_EXP_ALL, UnitFunction::unit_exp_all, CatalogueFill::UnitExpTable);
    case REQUEST_UNIT_SELL_PRICE_MASTER:
      return Load(UNIT_SELL_PRICE_ALL, UnitFunction::unit_sell_price_all,
                  CatalogueFill::SellPrices);
    case REQUEST_GROW_TYPE_VALUE:
      return Load(UNIT_GROW_TYPE_VALUE_ALL, UnitFunction::unit_grow_type_value_all,
                  CatalogueFill::GrowTypes);
    case REQUEST_PLAYER_EXP_MASTER:
      return Load(PLAYER_EXP_ALL, Player::player_exp_all, ProfileFill::ExpTable);
    case REQUEST_COMPOSITION_RARE_EXP:
      return Load(COMPOSITION_RARE_EXP_ALL, Player::composition_rare_exp_all, StoreRareExp);
    case REQUEST_COMPOSITION_SC_PERCENT:
      return Load(COMPOSITION_SC_PERCENT_ALL, Player::composition_sc_percent_all, StoreScPercent);
    case REQUEST_ITEM_MASTER:
      return Load(ITEM_ALL, ItemFunction::item_all, CatalogueFill::Items);
    case REQUEST_TREASURE_MASTER:
      return Load(TREASURE_ALL, StageFunction::treasure_all, CatalogueFill::Treasures);
    case REQUEST_TEASURE_POSITION:
      return Load(TREASURE_FIND_POSITION, StageFunction::treasure_find_position,
                  CatalogueFill::TreasurePositions);
    case REQUEST_STAGE_STATE:
      return Load(STAGE_STATE_ALL, StageFunction::stage_state_all, CatalogueFill::Stages);
    case REQUEST_TIP_ALL:
      return Load(TIP_ALL, SystemFunction::tip_all, ProfileFill::Tips);
    case REQUEST_MY_UPGRADE_LEVEL:
      return Load(PLAYER_UPGRADE_LEVEL_ALL, Player::player_upgrade_level_all,
                  ProfileFill::UpgradeLevels);
    case REQUEST_MY_UNIT:
      return Load(PLAYER_UNIT_ALL, Player::player_unit_all, ProfileFill::Units);
    case REQUEST_MY_TEAM:
      return Load(PLAYER_TEAM_ALL, Player::player_team_all, ProfileFill::Teams);
    case REQUEST_COLLECTION:
      return Load(COLLECTION_ALL, ItemFunction::collection_all, CatalogueFill::Collections);
    case REQUEST_MY_ITEM:
      return Load(PLAYER_ITEM_ALL, Player::player_item_all, ProfileFill::Items);
    case REQUEST_MY_TREASURE:
      return Load(PLAYER_TREASURE_ALL, Player::player_treasure_all, ProfileFill::Treasures);
    case REQUEST_EVENT_ALL:
      return Load(EVENT_ALL, EventFunction::event_all, ProfileFill::Events);
    case REQUEST_NEWS_NOTICE:
      return run(RequestNewsNotice());
    case REQUEST_MY_BOOSTER_STATE:
      return Load(PLAYER_ACTIVE_BOOSTER, Player::player_active_booster, ProfileFill::ActiveBooster);
    case REQUEST_MY_FRIEND:
      return Load(FRIEND_ALL, FriendFunction::friend_all, ProfileFill::Friends);
    case REQUEST_NOTICE_DATA:
      return run(RequestNoticeData());
    case REQUEST_ASSETBUNDLE:
      return run(RequestAssetbundleList());
    // The archive step does not call FinishStep, so the chain does not get here; the case keeps
    // the switch complete.
    case MAX_STEP_COUNT:
      return;
  }
}

void EntryMain::FinishStep(STEP step) {
  // A coroutine can resume after the scene has gone, and a repeated request can be answered twice.
  // The first answer moves the chain on, and the second then finds another step_.
  if (IsDestroyed() || step != step_) return;
  step_ = static_cast<STEP>(step + 1);
  // The next request starts only here, after the step before it has stored its answer.
  NowStepProc();
}

Task EntryMain::RequestMiniGameData() {
  const auto answer = co_await NetworkProcesser::Request<APIRemainMinigameCoinRes>(
      APICommand::REMAIN_MINIGAME_COIN, APIRemainMinigameCoinReq{},
      ItemFunction::remain_minigame_coin, {.showLoading = false});
  if (!answer) co_return;
  // Must come before the chain moves on: SendGainCoin uses miniGame at the end without checking
  // that it exists.
  InitMiniGame(answer->field.at(0).coin);
  FinishStep(REQUEST_MINI_GAME_DATA);
}

void EntryMain::InitMiniGame(int remainCoins) {
  miniGame = Instantiate(unitPrefab_)->Get<LoadingGameController>();
  // Hands the game the remaining coins that the server reported as its limit.
  miniGame->maxCoins = remainCoins;
  // The touch area is optional. If the scene has none, the game is still created, but no tap is
  // connected to it here.
  if (const Ref<SceneObject> touchArea = Scene::Find("TouchContainer")) {
    touchArea->Get<UIButton>()->onClick.Add(*miniGame, "Jump");
  }
}

// Reports the end of a stage battle that a cancel or a kill kept from the server, and otherwise the
// items used in a battle that was cut off, at most once. A battle that the backend does not know
// as running, or that a kill kept it from telling as ended, is refused for good, so that answer
// ends the step too.
Task EntryMain::RequestForceDisconnectProc() {
  const Ref<BattleLog> log = BattleDataController::Instance().GetCurrentBattleLog();
  // A missing log and a log with no end to report both give nullopt and go on to the second check.
  if (const auto end = log ? log->EndToReport() : std::nullopt) {
    APIStageBattleEndReq request;
    request.battle_result = end->result;
    request.battle_token = end->battleToken;
    request.use_item_list = end->usedItems;
    request.playtime = end->playtime;
    const auto report = co_await NetworkProcesser::Request<APIStageBattleEndRes>(
        APICommand::STAGE_BATTLE_END, request, StageFunction::stage_battle_end,
        {.showLoading = false,
         .handledCodes = {ResponseCode::WRONG_PARAMETER, ResponseCode::NO_BATTLE_STATUS_PLAYING}});
    // The log is left as it was, so a later run of this step can still find the end to report.
    if (!report) co_return;
    // Noted only after an answer, unlike the used items below, whose log is closed while the
    // request is still open.
    log->NoteEndReported();
    log->BattleLogEnd();
    co_return FinishStep(REQUEST_FORCE_DISCONNECT_PROC);
  }
  // Applies only to a battle that is not complete and in which items were used; otherwise there is
  // nothing to report and the step finishes at once.
  if (log && !log->IsBattleComplete() && !log->GetUsedItemList().empty()) {
    APIForceDisconnectReq request;
    request.battle_token = log->GetBattleToken();
    request.use_item_list = log->GetUsedItemList();
    const auto report = NetworkProcesser::Request<APIForceDisconnectRes>(
        APICommand::FORCE_DISCONNECT, request, StageFunction::force_disconnect,
        {.showLoading = false, .handledCodes = {ResponseCode::WRONG_PARAMETER}});
    // Closed before the answer is awaited, so that a failed report does not send the same items
    // again. The token and the items were put into the request before this.
    log->BattleLogEnd();
    if (!co_await report) co_return;
  }
  FinishStep(REQUEST_FORCE_DISCONNECT_PROC);
}

// A failure does not hold the chain up, so every answer is looked at and not only the last.
Task EntryMain::RequestNewsNotice() {
  // The outcome is not looked at: the news is requested whether or not the sign-in worked.
  if (backend::IsSignedIn()) co_await BackendAuthService::Instance().SilentlyAuthenticate();
  NetworkProcesser::SendProcess(APICommand::GET_NEWS, APIGetNewsReq{},
                                Callback(&EntryMain::ResponseNewsNotice), EventFunction::get_news,
                                false);
}

void EntryMain::ResponseNewsNotice(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIGetNewsRes>(answer);
  // An error leaves the news list and the marks as they were, and the step finishes all the same.
  if (!response.IsError()) MarkNews(response);
  FinishStep(REQUEST_NEWS_NOTICE);
}

Task EntryMain::RequestNoticeData() {
  const auto answer = co_await NetworkProcesser::Request<APINoticeAllRes>(
      APICommand::NOTICE_ALL, APINoticeAllReq{}, EventFunction::notice_all, {.showLoading = false});
  if (!answer) co_return;
  NoticeManager& notices = NoticeManager::Instance();
  // Emptied first, as a retry runs this step again and would otherwise add each notice a second
  // time.
  notices.ClearNotices();
  for (const auto& row : answer->field) notices.AddNotice(row.id, row.image_url, row.content_url);
  // The step does not finish here but in NoticeDownloadCallback, once the images have come.
  notices.ImageDownload(WhileAlive(&EntryMain::NoticeDownloadCallback));
}

void EntryMain::NoticeDownloadCallback(const std::string& eventMsg) {
  // Messages other than these two change nothing. After "Error" the retry requests the notices
  // again, not just the images.
  if (eventMsg == "Complete") FinishStep(REQUEST_NOTICE_DATA);
  if (eventMsg == "Error") OfferRetry("APINoticeAll", false);
}

// The retry runs the current step again from its request.
void EntryMain::OfferRetry(const std::string& networkApi, bool bMoveTop) {
  // A failure leaves step_ where it is, and that is why NowStepProc can serve as the retry.
  NetworkErrorDlg::Open()->SetRetryInfo(WhileAlive(&EntryMain::NowStepProc), networkApi, bMoveTop);
}

void EntryMain::ReadyToPlay() {
  stepLabel_->SetText(Define::StringMessage::ENTRY_READ_RESOURCE_COMPLETE);
  startButtonController->Ready();
  // Starts at once, and SendGainCoin itself leads on to the next scene.
  StartTask(SendGainCoin());
}

Task EntryMain::SendGainCoin() {
  startButtonController->Get<TapArea>()->SetEnabled(false);
  // Switched off before num_coins is read, so that no coin is won after the number has been put
  // into the request.
  miniGame->enableGetCoins = false;

  APIGainMinigameCoinReq request;
  request.coin = miniGame->num_coins;
  // Leaves showLoading at its default, whereas the chain's own Request calls turn it off.
  const auto answer = co_await NetworkProcesser::Request<APIGainMinigameCoinRes>(
      APICommand::GAIN_MINIGAME_COIN, request, ItemFunction::gain_minigame_coin);
  // Without an answer the scene does not change.
  if (!answer) co_return;
  // Both lists are checked because front() on an empty one is undefined. An answer without a
  // reward skips the balance but still moves on.
  if (!answer->field.empty() && !answer->field.front().reward.empty()) {
    const auto& reward = answer->field.front().reward.front();
    // Other kinds of reward leave the balance alone. coin_free replaces it and is not added: with
    // 100 coins held, a value of 120 makes 120 and not 220.
    if (IsRewardKind(reward.reward_type, TemplateText::COIN))
      UserInfoManager::Instance().FreeCoin = reward.coin_free;
  }
  MoveNextScene();
}

void EntryMain::MoveNextScene() {
  SceneManager::Instance().LoadScene(Define::SceneIndex::NOTICE_SCENE, false);
}

// miniGame is not bound here, because InitMiniGame creates it from unitPrefab_.
void EntryMain::Bind(Binder& bind) {
  BIND_FIELD(entryProgress_);
  BIND_FIELD(stepLabel_);
  BIND_FIELD(unitPrefab_);
  BIND_FIELD(startButtonController);
}
REGISTER_COMPONENT(EntryMain);
