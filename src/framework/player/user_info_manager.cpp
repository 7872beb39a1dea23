// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's progress, balances and event logs.

#include "framework/player/user_info_manager.h"

#include "framework/player/mission_record_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/services/rule_book.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "network/records/master_records.h"
#include "network/records/raid_records.h"
#include "network/shared/define.h"
#include "network/shared/scene_index.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/random.h"
#include "platform/text/strings.h"

namespace {

// Holds the profile's rules for spending, collecting and mission counting, and sends its event
// logs. SpendFreeFirst serves both currencies and touches only the balances in memory. Additions
// to the unit and treasure collections ignore what is already held, and pass CountsForMissions
// before they reach the mission records. Requests go out through RuleBook::SendProcess; the log
// senders here share ResponseUpdateLogEvent, which does no more than note a success.
bool SpendFreeFirst(int& paid, int& free, int amount) {
  // Refused as a whole: with 30 paid and 20 free, an amount of 60 changes neither balance.
  if (paid + free < amount) return false;
  // With 100 paid and 30 free, an amount of 50 takes all 30 free and 20 paid. A negative free
  // balance gives nothing, and the paid one then bears the entire amount.
  const int fromFree = std::min(std::max(free, 0), amount);
  free -= fromFree;
  paid -= amount - fromFree;
  return true;
}

void ResponseUpdateLogEvent(const Answer& answer) {
  if (NetworkProcesser::RecvProcess<APIUpdateEventLogRes>(answer).IsError()) return;
  CLog::Log("update event log succeeded");
}

}  // namespace

void UserInfoManager::OnAwake() {
  Owner().KeepAcrossScenes();
  LoadTeamIndex();
}

bool UserInfoManager::IsTutorialOver() const {
  return TutorialStep >= Define::Constants::TUTORIAL_END_STEP;
}

// When the coins do not suffice, both balances stay as they are and only the error log tells, as
// the caller gets no result.
void UserInfoManager::DecreaseCoin(int coin) {
  if (!SpendFreeFirst(Coin, FreeCoin, coin)) CLog::Error("DecreaseCoin - coin is minus");
}

void UserInfoManager::DecreaseSeal(int seal) {
  if (!SpendFreeFirst(Seal, FreeSeal, seal)) CLog::Error("DecreaseSeal - seal is minus");
}

void UserInfoManager::UseItem(int type) {
  // An item at 0 stays there instead of going negative.
  if (GetItemCount(type) > 0) AddItemsUser(type, -1);
}

// What the loading chain brings was counted when it was gained.
bool UserInfoManager::CountsForMissions() const {
  return IsTutorialOver() && Scene::Index() != static_cast<int>(Define::SceneIndex::ENTRY_SCENE);
}

void UserInfoManager::AddUnitCollection(int unitId) {
  // insert reports whether the id is new, so a further unit of a known kind is not counted again.
  if (!unitCollectionList_.insert(unitId).second) return;
  if (CountsForMissions()) MissionRecordManager::Instance().OnUnitIncrease();
}

Define::BattleDifficulty UserInfoManager::GetStageClearInfo(int stageId) const {
  const auto entry = stageClearInfoList_.find(stageId);
  // A stage without an entry reads as NONE, so callers need no separate check.
  return entry == stageClearInfoList_.end() ? Define::BattleDifficulty::NONE : entry->second;
}

bool UserInfoManager::IsHaveTreasure(int smallTreasureId) const {
  return std::ranges::count(treasureList_, smallTreasureId) > 0;
}

// A find counts for the missions when the battle's result brings it after the tutorial. One found
// in the tutorial's battles, or brought by the loading chain (a battle that the server settled
// while the game was stopped), is held without being counted, so 「お宝を1個見つけよう」 may read
// 0/1 beside it until the next find: the counter counts finds as they are shown, not holdings.
void UserInfoManager::AddTreasure(int smallTreasureId) {
  // A treasure is held at most once; a repeat is neither counted nor marked.
  if (IsHaveTreasure(smallTreasureId)) return;
  treasureList_.push_back(smallTreasureId);
  if (CountsForMissions()) MissionRecordManager::Instance().OnTreasureIncrease();
  // Stands outside the mission check, so a treasure that is not counted is still registered as
  // new.
  NewMarks(NewMarkManager::TREASURE).AddData(std::to_string(smallTreasureId));
}

std::string UserInfoManager::RandomBothTip(int type) const {
  // The lookup by at would throw for a type without an entry, hence contains first.
  if (!tip.contains(type) || tip.at(type).empty()) {
    CLog::Log(fmt::format("Missing tip data {}", type));
    return "";
  }
  const std::vector<rows::Tip>& tips = tip.at(type);
  return tips[Random::Range(0, static_cast<int>(tips.size()))].desc;
}

void UserInfoManager::UpdateNowServerTime(AnswerHandler callback) {
  RuleBook::SendProcess(APICommand::SERVER_TIME, APIServerTimeReq{}, std::move(callback), false);
}

void UserInfoManager::CheckActiveRaid() {
  const auto onAnswer = Callback([this](const Answer& answer) {
    const auto response = NetworkProcesser::RecvProcess<APIRaidAllRes>(answer);
    // Lowering the status first lets "PLAYING" and "Playing" match alike.
    const auto isPlaying = [](const auto& raid) { return ToLower(raid.status) == "playing"; };
    // A failed request counts as no active raid. Until the answer arrives, the flag keeps its
    // former value.
    isActiveRaid = !response.IsError() && std::ranges::any_of(response.field, isPlaying);
  });
  RuleBook::SendProcess(APICommand::RAID_ALL, APIRaidAllReq{}, onAnswer, false);
}

void UserInfoManager::SendUpdateLogEventReq(std::string event_name, std::string content_body,
                                            std::string content_body_log) {
  const APIUpdateEventLogReq request{
      {}, std::move(event_name), std::move(content_body), std::move(content_body_log)};
  RuleBook::SendProcess(APICommand::UPDATE_EVENT_LOG, request, ResponseUpdateLogEvent, false);
}

void UserInfoManager::SendUpdateLogEvenListReq(std::string event_name,
                                               std::vector<std::string> content_body,
                                               std::vector<std::string> content_body_log) {
  const APIUpdateEventLogListReq request{
      {}, std::move(event_name), std::move(content_body), std::move(content_body_log)};
  // The answer to the list is read as an APIUpdateEventLogRes too, like that to a single log.
  RuleBook::SendProcess(APICommand::UPDATE_EVENT_LOG_LIST, request, ResponseUpdateLogEvent, false);
}

void UserInfoManager::SendEventLog(std::string event_name, const json::Value& body) {
  const std::string text = json::Print(body);
  // The same text fills two parameters, so it is copied; moving it into one could leave the other
  // empty.
  SendUpdateLogEventReq(std::move(event_name), text, text);
}

void UserInfoManager::LogMovie(std::string type) {
  SendEventLog("movie_log", json::Object{{"type", std::move(type)}});
}

// The whole amount is logged as free: a grant of 10 gives a count of 0 and a count_free of 10.
void UserInfoManager::LogFreeGrant(std::string event_name, int amount, std::string type) {
  SendEventLog(std::move(event_name),
               json::Object{{"count", 0}, {"count_free", amount}, {"type", std::move(type)}});
}

REGISTER_COMPONENT(UserInfoManager);
