#include "framework/player/mission_record_manager.h"

#include "framework/core/clog.h"
#include "platform/backend/backend.h"

namespace {

constexpr int kDaysPerWeek = 7;

void Upload(std::string key, std::string text, std::string logName) {
  backend::WriteUserData({{std::move(key), std::move(text)}}).Then([logName](const auto& done) {
    CLog::Log(logName + (done ? " success" : " error"));
  });
}

// Both ends of the period count as inside it.
bool IsFrom(const DailyRecord& snapshot, DateTime start, int days) {
  if (snapshot.field.empty()) return false;
  const auto taken = DateTime::TryParse(snapshot.field[0].created_at);
  return taken && taken->ToLocal() >= start && taken->ToLocal() <= start.AddDays(days);
}

}  // namespace

void MissionRecordManager::Init(const UserData& user_data) {
  playerRecord = ReadModel<MissionRecord>(user_data);
  if (playerRecord.field.empty()) playerRecord.field.emplace_back();
  if (!user_data.contains(MissionReward::kKey)) {
    Upload(MissionReward::kKey, json::Write(MissionReward()), "update mission_reward");
  }
  // The snapshots take the counters as they are now, so that today's login counts for today.
  StartTask(RenewSnapshots(user_data, playerRecord.field[0]));
}

Task MissionRecordManager::RenewSnapshots(UserData user_data, Counters counters) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return CLog::Log(now.Failure().message);

  const DateTime today = now->ToLocal().Date();
  const int daysSinceMonday = (static_cast<int>(today.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  const auto renew = [&](std::string key, DateTime start, int days) {
    if (IsFrom(ReadModel<DailyRecord>(user_data, key), start, days)) return;
    Upload(key, json::Write(DailyRecord{{{counters, now->ToString()}}}), "update " + key);
  };
  renew(WeeklyRecord::kKey, today.AddDays(-daysSinceMonday), kDaysPerWeek);
  renew(DailyRecord::kKey, today, 1);
}

void MissionRecordManager::Increase(std::string_view name, int Counters::* counter, int amount) {
  CLog::Log(name);
  playerRecord.field.at(0).*counter += amount;
  UpdatePlayerMissionRecord();
}

void MissionRecordManager::UpdatePlayerMissionRecord() const {
  CLog::Log("UpdatePlayerMissionRecord");
  Upload(MissionRecord::kKey, json::Write(playerRecord), "UpdatePlayerMissionRecord");
}
