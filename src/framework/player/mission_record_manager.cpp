// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/mission_record_manager.h"

#include "network/shared/mission_progress.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"

namespace {

// A failure is only logged: the next upload or sign-in makes up for it.
template <class Model>
void Upload(const Model& model, std::string logName) {
  // Sends the whole model under its own key. The log name is captured by value because the answer
  // can arrive after this function has returned.
  backend::WriteUserData({{Model::kKey, json::Write(model)}}).Then([logName](const auto& written) {
    CLog::Log(logName + (written ? " success" : " error"));
  });
}

template <class Snapshot>
void RenewIfStale(const UserData& stored, const rows::MissionSnapshot& fresh,
                  MissionPeriod period) {
  const auto snapshots = ReadModel<Snapshot>(stored).field;
  // A missing snapshot and one with an unreadable date are treated alike: both are replaced.
  const auto taken = snapshots.empty() ? std::nullopt : DateTime::TryParse(snapshots[0].created_at);
  // A snapshot from the running period must stay, or a second sign-in on the same day would set
  // the day's progress back to nothing. If it was taken at 40 stage clears and the counter now
  // stands at 43, the day's missions count 3.
  if (taken && period.Contains(*taken)) return;
  Upload(Snapshot{{fresh}}, fmt::format("update {}", Snapshot::kKey));
}

void StartRewardList() {
  backend::WriteUserData({{MissionReward::kKey, json::Write(MissionReward())}})
      .Then([](const auto& written) {
        if (!written) CLog::Log("update mission_reward error");
      });
}

}  // namespace

void MissionRecordManager::OnAwake() {
  Owner().KeepAcrossScenes();
}

void MissionRecordManager::Init(const UserData& user_data) {
  playerRecord = ReadModel<MissionRecord>(user_data);
  // Gives a new player a row of default counters; Increase ignores calls as long as there is none.
  if (playerRecord.field.empty()) playerRecord.field.emplace_back();
  // Written only when the key is absent, since the empty list would replace rewards already
  // recorded.
  if (!user_data.contains(MissionReward::kKey)) StartRewardList();
  // The task takes its own copy of the user data, which it still reads after waiting for the
  // server.
  StartTask(RenewSnapshots(user_data));
}

Task MissionRecordManager::RenewSnapshots(UserData init_user_data) const {
  // Taken before the wait, so that this sign-in's own login counts for the new day.
  rows::MissionSnapshot fresh = playerRecord.field.front();
  const auto now = co_await backend::ReadServerTime();
  // Without the server's time no period can be judged, so both snapshots stay as they are until
  // the next sign-in.
  if (!now) co_return CLog::Log(now.Failure().message);
  fresh.created_at = now->ToString();
  // Both checks share one time and one set of counters. On a new day within the same week, only
  // the daily snapshot is replaced.
  RenewIfStale<WeeklyRecord>(init_user_data, fresh, MissionPeriod::Week(*now));
  RenewIfStale<DailyRecord>(init_user_data, fresh, MissionPeriod::Day(*now));
}

void MissionRecordManager::OnLoginIncrease() {
  Increase("OnLoginIncrease", &rows::MissionCounters::login);
}

void MissionRecordManager::OnMovieIncrease() {
  Increase("OnMovieIncrease", &rows::MissionCounters::movie);
}

void MissionRecordManager::OnStageClearIncrease() {
  Increase("OnStageClearIncrease", &rows::MissionCounters::stage_clear);
}

void MissionRecordManager::OnTreasureIncrease() {
  Increase("OnTreasureIncrease", &rows::MissionCounters::treasure);
}

// Adds several at once, so that a group of enemies costs one upload instead of one each.
void MissionRecordManager::OnEnemyKnockdownIncrease(int amount) {
  Increase("OnEnemyKnockdownIncrease", &rows::MissionCounters::enemyunit_knockdown, amount);
}

void MissionRecordManager::OnGachaIncrease(int amount) {
  Increase("OnGachaIncrease", &rows::MissionCounters::gacha, amount);
}

void MissionRecordManager::OnUnitIncrease() {
  Increase("OnUnitIncrease", &rows::MissionCounters::unit);
}

void MissionRecordManager::OnHelperIncrease() {
  Increase("OnHelperIncrease", &rows::MissionCounters::helper);
}

void MissionRecordManager::OnUnitPowerupIncrease() {
  Increase("OnUnitPowerupIncrease", &rows::MissionCounters::unit_powerup);
}

void MissionRecordManager::OnLeaderSkillIncrease() {
  Increase("OnLeaderSkillIncrease", &rows::MissionCounters::leader_skill);
}

// Before sign-in there are no counters, and an upload would wipe the stored ones.
void MissionRecordManager::Increase(std::string_view operation,
                                    int rows::MissionCounters::* counter, int amount) {
  CLog::Log(operation);
  if (playerRecord.field.empty()) return;
  // The member pointer picks the counter, which lets all the public methods share this one path.
  playerRecord.field.front().*counter += amount;
  UpdatePlayerMissionRecord();
}

// Uploads running totals and not the last step, so a later successful upload also covers one that
// failed.
void MissionRecordManager::UpdatePlayerMissionRecord() const {
  CLog::Log("UpdatePlayerMissionRecord");
  Upload(playerRecord, "UpdatePlayerMissionRecord");
}
