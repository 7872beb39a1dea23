// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/engine/component.h"

class SigenUpgradeButton;
class UnitManager;

// One side's battle resource: it refills up to the capacity of its grade, pays for units, and buys
// the next grade, which holds more and refills faster.
class SigenManager : public Component {
 public:
  static constexpr int MAX_UPGRADE = 7;

  void InitSigenManager(Ref<UnitManager> team, float sigenspeed, int sigenmin, int sigenmax);
  // Both go back to an empty store of the first grade.
  void Setting();
  void Reset() { Setting(); }
  void RegistUpgradeButton(Ref<SigenUpgradeButton> button) { upgradeButton_ = button; }
  bool IsSettingComplete() const { return bSettingComplete; }
  void Stop() { bSigenUpdate = false; }
  void Resume() { bSigenUpdate = true; }

  int GetCurrentSigen() const { return static_cast<int>(SigenFloat_); }
  int GetMaxSigen() const { return SigenMaxTable_.at(SigenGrade_); }
  int GetCurrentSigenLevel() const { return SigenGrade_ + 1; }
  float CurrentSigenRate() const;
  void DecreaseSigen(int sigen);
  void IncreaseSigen(int sigen) { Add(static_cast<float>(sigen)); }

  bool SigenUpgrade();
  bool IsSigenUpgradeable() const;
  bool IsSigenMaxGrade() const { return SigenGrade_ >= MAX_UPGRADE; }
  // 0 at the last grade.
  int GetSigenUpgradeCost() const;

 private:
  void Update() override;
  void Add(float amount);
  void InitSigenTable(int min, int max);
  void InitUpgradeTable();
  void ShowLevelOnTower() const;

  float currentSigenSpeed_ = 0;
  float SigenSpeedMax_ = 0;
  float SigenSpeedUpgradeValue = 0;
  float SigenFloat_ = 0;
  std::array<int, MAX_UPGRADE + 1> SigenMaxTable_{};
  std::array<int, MAX_UPGRADE> SigenUpgradeTable_{};
  int SigenGrade_ = 0;
  bool bSettingComplete = false;
  Ref<SigenUpgradeButton> upgradeButton_;
  float sigenSpeed_ = 0;
  int sigenMin_ = 0;
  int sigenMax_ = 0;
  bool bSigenUpdate = true;
  Ref<UnitManager> teamManager_;
};
