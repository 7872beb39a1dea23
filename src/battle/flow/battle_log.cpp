// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_log.h"

#include "battle/flow/battle_data_controller.h"
#include "framework/core/global_scene_data_manager.h"
#include "platform/engine/game_time.h"
#include "platform/text/enum_text.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "platform/time/device_clock.h"

namespace {

// Bounds the loss: a killed app misses about the last second of progress.
constexpr float kSaveInterval = 1;

constexpr char kToken[] = "battle_token";
constexpr char kCreated[] = "create_log_time_utc";
constexpr char kSpawnCount[] = "spawn_count";
constexpr char kUsedItems[] = "use_item_log";
constexpr char kBattleTime[] = "battle_time";
constexpr char kPhases[] = "previous_spawn_complete_count";
constexpr char kComplete[] = "battle_complete";
constexpr char kStarted[] = "battle_log_start_time_utc";
constexpr char kStage[] = "stage";
constexpr char kEnded[] = "battle_log_end_time_utc";
// A stage battle's end while it is being reported: a cancel or a kill leaves it unreported.
constexpr char kEndResult[] = "end_result";
constexpr char kEndPlaytime[] = "end_playtime";
constexpr char kEndReported[] = "end_reported";

std::int64_t NowTicks() {
  return DeviceClock::UtcNow().Ticks();
}

}  // namespace

// A missing file becomes a new, empty log. Otherwise the token, spawn counts and used items come
// back into the fields, as EndToReport and LogString read them from there. Loading does not start
// the timer or the interval saving.
void BattleLog::LoadLog(std::string fileName) {
  fileName_ = std::move(fileName);
  cds_.emplace(fileName_);
  if (!cds_->Load()) {
    CreateLogData();
    return;
  }
  battleToken = cds_->GetData(kToken, std::string());
  spawnCountList = cds_->GetData(kSpawnCount, spawnCountList);
  useSkillItemList = cds_->GetData(kUsedItems, useSkillItemList);
}

// Leaves out Load on purpose of the ring: what an earlier battle stored under this name is not
// read into the new log.
void BattleLog::InitLog(std::string fileName) {
  fileName_ = std::move(fileName);
  cds_.emplace(fileName_);
  CreateLogData();
}

// Needs cds_ to be set. The empty token stands until BattleLogStart puts in the real one.
void BattleLog::CreateLogData() {
  cds_->AddData(kToken, std::string());
  cds_->AddData(kCreated, NowTicks());
  TemporarySave();
}

void BattleLog::BattleLogStart() {
  curTime = 0;
  // Kept in the field as well as in the file, since EndToReport takes the token from the field.
  battleToken = BattleDataController::Instance().GetBattleSettingData()->GetBattleToken();
  cds_->AddData(kStarted, NowTicks());
  cds_->AddData(kStage, GlobalSceneDataManager::Instance().selectStage);
  cds_->AddData(kToken, battleToken);
  BattleLogResume();
}

// The flag must be true before the task starts, as the loop tests it first. Stopping the old tasks
// keeps a second call from leaving two loops that save side by side.
void BattleLog::BattleLogResume() {
  bLogStart = true;
  cds_->AddData(kComplete, false);
  StopAllTasks();
  StartTask(IntervalLog());
}

// Clearing the flag ends the interval loop at its next test, halts the clock and keeps OnAppPause
// and OnDestroy from saving again. The phase counts stay as the last temporary save stored them.
void BattleLog::BattleLogEnd() {
  StoreProgress();
  cds_->AddData(kComplete, true);
  cds_->AddData(kEnded, NowTicks());
  cds_->Save();
  bLogStart = false;
}

// Only puts the values into cds_. The callers choose how the file is written.
void BattleLog::StoreProgress() {
  cds_->AddData(kSpawnCount, spawnCountList);
  cds_->AddData(kUsedItems, useSkillItemList);
  cds_->AddData(kBattleTime, curTime);
}

void BattleLog::TemporarySave() {
  StoreTemporary();
  cds_->Save();
}

void BattleLog::StoreTemporary() {
  StoreProgress();
  cds_->AddData(kPhases, previousSpawnsCompletCount_);
}

// The file is written beside the game's loop, so that no frame of the battle waits for the disk.
Task BattleLog::IntervalLog() {
  while (bLogStart) {
    // The first pass stores at once, before any wait, so a battle that has just begun is already
    // on its way to the file.
    StoreTemporary();
    cds_->SaveSoon();
    co_await WaitSeconds(kSaveInterval);
  }
}

void BattleLog::Update() {
  if (bLogStart) curTime += Time::Delta();
}

// Saves on both pausing and resuming, whatever the argument. It uses the direct Save, as a paused
// app may never run again.
void BattleLog::OnAppPause(bool) {
  if (bLogStart) TemporarySave();
}

void BattleLog::OnDestroy() {
  if (bLogStart) TemporarySave();
}

// Ids become text keys, and a unit's first spawn starts from zero.
void BattleLog::AddSpawnCount(int unitId) {
  ++spawnCountList[std::to_string(unitId)];
}

// One time is kept for each item: index 2 used at 14.5 and again at 30 seconds holds 30.
void BattleLog::UseItem(int index) {
  useSkillItemList[std::to_string(index)] = curTime;
}

std::vector<int> BattleLog::GetUsedItemList() const {
  std::vector<int> items;
  for (const auto& [key, time] : useSkillItemList) {
    // A key that is not a number is left out, so the list can be shorter than the stored map.
    if (const auto index = TryParseInt(key)) items.push_back(*index);
  }
  return items;
}

// Saved at once with the reported flag false, so EndToReport goes on offering this end, even after
// a restart, until NoteEndReported is called.
void BattleLog::NoteEnd(int result, int playtime) {
  cds_->AddData(kEndResult, result);
  cds_->AddData(kEndPlaytime, playtime);
  cds_->AddData(kEndReported, false);
  cds_->Save();
}

void BattleLog::NoteEndReported() {
  // The default of true covers a log with no noted end: nothing is written for it. A repeated call
  // stops here as well.
  if (!cds_ || cds_->GetData(kEndReported, true)) return;
  cds_->AddData(kEndReported, true);
  cds_->Save();
}

// A file written before ends were noted counts as reported.
std::optional<BattleLog::UnreportedEnd> BattleLog::EndToReport() const {
  if (!cds_ || cds_->GetData(kEndReported, true)) return std::nullopt;
  // After a restart the token and the items come from the fields that LoadLog restored, while the
  // result and playtime are read from the file's data.
  return UnreportedEnd{.battleToken = battleToken,
                       .result = cds_->GetData(kEndResult, 0),
                       .playtime = cds_->GetData(kEndPlaytime, 0),
                       .usedItems = GetUsedItemList()};
}

// With no log open there is nothing unfinished, so it counts as complete. An open log without the
// flag, such as one created but never started, counts as incomplete.
bool BattleLog::IsBattleComplete() const {
  return !cds_ || cds_->GetData(kComplete, false);
}

std::string BattleLog::LogString() const {
  if (!cds_) return {};
  std::string text;
  // A time that was never stored adds no line, so a battle cut short simply lacks its end time.
  // Ticks are kept in UTC and shown in local time.
  const auto addTime = [&](const char* format, const char* key) {
    const auto ticks = cds_->GetData<std::int64_t>(key);
    if (!ticks) return;
    text += FormatText(format, fileName_, DateTime::FromTicks(*ticks, DateTimeKind::Utc).ToLocal());
  };
  addTime("{0}:{1}\n", kCreated);
  addTime("battle starttime {0}:{1}\n", kStarted);
  addTime("battle endtime {0}:{1}\n", kEnded);
  if (const auto time = cds_->GetData<float>(kBattleTime))
    text += FormatText("battleTime:{0}\n", *time);
  for (const auto& [unitId, count] : spawnCountList) {
    text += FormatText("unit id:{0} spawn count:{1}\n", unitId, count);
  }
  for (const int index : GetUsedItemList()) {
    // The number turns back into the text key that UseItem wrote, so at() finds the entry.
    text += FormatText("time:{0}sec -> use item index:{1}\n",
                       useSkillItemList.at(std::to_string(index)),
                       EnumName(static_cast<Define::SkillItemIndex>(index)));
  }
  return text;
}
