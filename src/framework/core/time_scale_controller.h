// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Derives the one time scale from everybody's requests, so that one party's release cannot undo
// another's stop.
class TimeScaleController {
 public:
  static constexpr char kDialog[] = "dialog";
  static constexpr char kBattlePause[] = "battle_pause";
  static constexpr char kBattleSpeed[] = "battle_speed";
  static constexpr char kBattleLose[] = "battle lose";
  static constexpr char kCinematic[] = "cinematic";
  static constexpr char kTutorial[] = "tutorial";
  static constexpr char kWaitForRequest[] = "wait_for_request";

  static void AddTimeScale(const std::string& id, float timeScale);
  static void RestoreTimeScale(const std::string& id);
  // Drops every request.
  static void ForceSetTimeScale(float scale);
  static float GetTimeScale();

 private:
  static void SetTimeScale();
};
