// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/sigen_manager.h"

#include "battle/hud/sigen_upgrade_button.h"
#include "battle/units/tower_controller.h"
#include "battle/units/tower_unit.h"
#include "battle/units/unit_manager.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"

namespace {

// The part of the full speed that only upgrades give.
constexpr float kUpgradeShareOfSpeed = 0.3333f;
constexpr int kRounding = 10;
constexpr float kCapacityPerFirstCost = 2.5f;
// One entry per upgrade: what it costs beyond the price of the first.
constexpr std::array<int, SigenManager::MAX_UPGRADE> kCostAboveFirst{0, 10, 30, 40, 60, 70, 90};

}  // namespace

void SigenManager::InitSigenManager(Ref<UnitManager> team, float sigenspeed, int sigenmin,
                                    int sigenmax) {
  teamManager_ = team;
  sigenSpeed_ = sigenspeed;
  sigenMin_ = sigenmin;
  sigenMax_ = sigenmax;
  Setting();
}

void SigenManager::Setting() {
  SigenFloat_ = 0;
  // The start is about two thirds of the full speed, and seven equal steps add the rest: speed 9
  // starts near 6 and gains about 0.43 per upgrade.
  currentSigenSpeed_ = sigenSpeed_ - sigenSpeed_ * kUpgradeShareOfSpeed;
  SigenSpeedMax_ = sigenSpeed_;
  SigenSpeedUpgradeValue = sigenSpeed_ * kUpgradeShareOfSpeed / MAX_UPGRADE;
  SigenGrade_ = 0;
  InitSigenTable(sigenMin_, sigenMax_);
  // Reads SigenMaxTable_[0], so the capacities must be filled first.
  InitUpgradeTable();
  bSettingComplete = true;
}

// Each grade adds the same number of tens. The tens left over are spread evenly among the grades.
void SigenManager::InitSigenTable(int min, int max) {
  // For 100 to 470 the even step is 52.86, cut to 50, which leaves two tens over. They go to
  // grades 2 and 5: 100, 150, 210, 260, 310, 370, 420, 470.
  const auto span = static_cast<float>(max - min);
  const float evenStep = span / MAX_UPGRADE;
  const float step = evenStep - std::fmod(evenStep, float{kRounding});
  const int extraTens = static_cast<int>((span - step * MAX_UPGRADE) / kRounding);
  // At most six tens are left over, so this is at least 1 and no grade gets two. The added 1 also
  // avoids dividing by zero when none are left.
  const float gradesPerExtra = MAX_UPGRADE / static_cast<float>(extraTens + 1);

  float nextExtraAt = gradesPerExtra;
  int given = 0;
  for (int grade = 0; grade <= MAX_UPGRADE; ++grade) {
    if (given < extraTens && grade == std::lrint(nextExtraAt)) {
      ++given;
      nextExtraAt += gradesPerExtra;
    }
    const int evenPart = static_cast<int>(step * static_cast<float>(grade));
    SigenMaxTable_.at(grade) = min + kRounding * given + evenPart;
  }
}

void SigenManager::InitUpgradeTable() {
  // A first capacity of 130 gives 52, cut to 50, so the upgrades cost 50, 60, 80, 90, 110, 120 and
  // 140.
  const int share = static_cast<int>(static_cast<float>(SigenMaxTable_[0]) / kCapacityPerFirstCost);
  const int first = share - share % kRounding;
  std::ranges::transform(kCostAboveFirst, SigenUpgradeTable_.begin(),
                         [first](int extra) { return first + extra; });
}

void SigenManager::Update() {
  if (bSettingComplete && bSigenUpdate) Add(Time::Delta() * currentSigenSpeed_);
}

void SigenManager::Add(float amount) {
  SigenFloat_ = std::min(SigenFloat_ + amount, static_cast<float>(GetMaxSigen()));
}

float SigenManager::CurrentSigenRate() const {
  // Before Setting has filled the table both are 0, and this gives 1 instead of dividing by zero.
  return GetCurrentSigen() == GetMaxSigen() ? 1 : SigenFloat_ / static_cast<float>(GetMaxSigen());
}

void SigenManager::DecreaseSigen(int sigen) {
  SigenFloat_ -= static_cast<float>(sigen);
  if (SigenFloat_ >= 0) return;
  CLog::Error("Sigen is minus");
  SigenFloat_ = 0;
}

bool SigenManager::IsSigenUpgradeable() const {
  return !IsSigenMaxGrade() && GetCurrentSigen() >= GetSigenUpgradeCost();
}

int SigenManager::GetSigenUpgradeCost() const {
  // At the last grade the index would be one past the table, and at() would throw.
  return IsSigenMaxGrade() ? 0 : SigenUpgradeTable_.at(SigenGrade_);
}

bool SigenManager::SigenUpgrade() {
  if (!IsSigenUpgradeable()) return false;
  // Paid before the grade goes up, since the cost is looked up by the current grade.
  DecreaseSigen(GetSigenUpgradeCost());
  currentSigenSpeed_ = std::min(currentSigenSpeed_ + SigenSpeedUpgradeValue, SigenSpeedMax_);
  ++SigenGrade_;
  if (upgradeButton_) upgradeButton_->UpgradeProcess();
  ShowLevelOnTower();
  return true;
}

void SigenManager::ShowLevelOnTower() const {
  // The opponent's store has no team between its OnAwake and InitController.
  if (!teamManager_) return;
  const Ref<TowerUnit> tower = teamManager_->GetTowerUnit().As<TowerUnit>();
  if (tower) tower->GetTowerController()->IncreaseLevelTower(GetCurrentSigenLevel());
}
