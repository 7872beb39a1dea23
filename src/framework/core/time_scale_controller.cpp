// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/time_scale_controller.h"

#include "platform/engine/clog.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"

namespace {

// Keeps one requested scale per id and works out the engine's scale again from the whole map
// whenever a request is added or removed, so requests may be released in any order. A forced scale
// empties the map and goes straight to the engine.
struct TimeScaleRequests {
  std::map<std::string, float> timeScaleSetList_;
};

std::map<std::string, float>& Requests() {
  return PerRun<TimeScaleRequests>().timeScaleSetList_;
}

}  // namespace

void TimeScaleController::AddTimeScale(const std::string& id, float timeScale) {
  Requests()[id] = timeScale;
  SetTimeScale();
}

void TimeScaleController::RestoreTimeScale(const std::string& id) {
  // An id without a request changes nothing, so a late release cannot overwrite a forced scale.
  if (Requests().erase(id)) SetTimeScale();
}

void TimeScaleController::ForceSetTimeScale(float scale) {
  Requests().clear();
  Time::SetScale(scale);
}

float TimeScaleController::GetTimeScale() {
  return Time::Scale();
}

// A battle pause decides alone. Otherwise the lowest request wins, starting from 1, but the battle
// speed replaces any result other than 0: speed 2 with a cinematic's 0.3 gives 2, with a dialog's
// 0 it stays 0.
void TimeScaleController::SetTimeScale() {
  const auto& requests = Requests();
  if (requests.contains(kBattlePause)) return Time::SetScale(requests.at(kBattlePause));

  float scale = 1;
  for (const auto& [id, requested] : requests) scale = std::min(scale, requested);
  if (scale != 0 && requests.contains(kBattleSpeed)) scale = requests.at(kBattleSpeed);
  Time::SetScale(scale);
  CLog::Log(fmt::format("TimeScale Controller - timescale : {}", scale));
}
