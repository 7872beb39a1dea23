// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/power_up/power_up_unit_main_panel.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "units/combine/combine_target.h"
#include "units/combine/combine_unit_container.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/power_up/level_drum_roll.h"

namespace {

// Prices are divided by this, so 300 coins become 200.
constexpr float kBoostRate = 1.5f;

// The total experience at which a level begins.
int ExpAt(int level) {
  return UnitInfoManager::Instance().GetUnitExpTable().at(level - 1);
}

}  // namespace

// Rounds up, so that a fraction costs a whole coin: 100 / 1.5 is 66.67 and becomes 67.
int PowerUpUnitMainPanel::CalculatedBoostedRequiredCoin(int baseCoin) {
  return static_cast<int>(std::ceil(static_cast<float>(baseCoin) / kBoostRate));
}

bool PowerUpUnitMainPanel::IsBoost() {
  return UserInfoManager::Instance().BoosterSec > 0;
}

PowerUpUnitMainPanel::Means PowerUpUnitMainPanel::CurrentMeans() {
  return {UserInfoManager::Instance().TotalCoin(), IsBoost()};
}

// Counts from the experience the unit has and not from the start of its level. With totals 0, 100,
// 250 and a level 1 unit at 40, one level lacks 60 and two lack 210. The level reached must still
// be in the table.
int PowerUpUnitMainPanel::LackingExp(int levels) {
  return ExpAt(TargetLevel() + levels) - CombineTarget()->Exp;
}

int PowerUpUnitMainPanel::Price(int levels) {
  return IsBoost() ? CalculatedBoostedRequiredCoin(LackingExp(levels)) : LackingExp(levels);
}

void PowerUpUnitMainPanel::SetUp() {
  // Copies that only wait in the slots must not raise the level that coins can buy.
  CombineUnitSceneManager::Instance().combineUnitContainer->UnCheckAll();
  // The stamp and the local clock are read as a pair, and only on the first set-up. Pairing the
  // same stamp with a later clock reading would set the booster clock back by the time between.
  if (!timer) {
    realTime_ = UserInfoManager::Instance().boosterTimeStamp_.ToUtc();
    timer = Time::RealNow();
  }
  BtnDefault();
}

void PowerUpUnitMainPanel::Update() {
  if (!bSettingComplete) return;
  // The clock runs before the comparison, so a booster that ends in this frame changes the means
  // at once and the offer is priced anew in the same frame.
  if (IsBoost()) RunBoosterClock();
  if (CurrentMeans() != lastMeans_) BtnDefault();
}

// The present is the stamp plus the real time since it was read. With a stamp of 12:00:00, 90
// seconds gone and expiry at 12:05:00, 3:30 is left. Minutes are not split into hours, so an hour
// and five minutes reads 65:00.
void PowerUpUnitMainPanel::RunBoosterClock() {
  UserInfoManager& user = UserInfoManager::Instance();
  const TimeSpan left = user.boosterExpiry_at_ - realTime_.AddSeconds(Time::RealNow() - *timer);
  boosterTimeLabel->SetText(
      FormatText("残り時間  {0}:{1:D2}", static_cast<int>(left.TotalMinutes()), left.Seconds()));
  // Clearing the seconds is what makes IsBoost false, and with it the price full again.
  if (left.TotalSeconds() < 1) user.BoosterSec = 0;
}

// Counts how many levels the coins can buy, up to the cap. Each further level costs more in total,
// so the count stops at the first that is too dear: at prices 60 and 210, 100 coins buy one level.
// The means are stored first, so that the count uses the same total that Update later compares.
void PowerUpUnitMainPanel::BtnDefault() {
  lastMeans_ = CurrentMeans();
  const int levelsLeft = CombineTargetCap(0) - TargetLevel();
  currentMaxLevelUpCount = 0;
  while (currentMaxLevelUpCount < levelsLeft &&
         Price(currentMaxLevelUpCount + 1) <= lastMeans_.totalCoin) {
    ++currentMaxLevelUpCount;
  }
  // One level is offered even when the coins do not reach for it, so that its price can be shown
  // beside the shortage button. Zero is kept for a unit at its cap.
  addLevel = levelsLeft > 0 ? 1 : 0;
  // An open drum would still show numbers up to the old limit.
  drumRoll->CloseDrumRoll();
  UpdateCombineStatusInfo();
}

// The plus and minus buttons and the drum all come through here. A number out of range is ignored,
// so the buttons simply stop at 1 and at the limit.
void PowerUpUnitMainPanel::ChooseLevels(int levels) {
  if (levels < 1 || levels > currentMaxLevelUpCount) return;
  addLevel = levels;
  UpdateCombineStatusInfo();
}

void PowerUpUnitMainPanel::OpenDrumRoll() {
  // With no affordable level the drum would have no number to jump to. Above zero, addLevel lies
  // within 1 and the limit, as Open requires.
  if (currentMaxLevelUpCount == 0) return;
  drumRoll->Open(currentMaxLevelUpCount, addLevel, WhileAlive(&PowerUpUnitMainPanel::ChooseLevels));
}

void PowerUpUnitMainPanel::UpdateCombineStatusInfo() {
  const bool atMax = addLevel == 0;
  const int cap = CombineTargetCap(0);
  const int level = TargetLevel() + addLevel;
  // The purchase sends this same amount, so the label and the request agree. At the cap Price(0)
  // would measure back to the start of the current level and give zero or less, so 0 is set
  // instead.
  coin_required = atMax ? 0 : Price(addLevel);
  combineLevelLabel->SetText(FormatText("{0}/{1} (+{2}/10)", std::min(level, cap), cap,
                                        CombineTarget()->SpecialComposeCount));
  ShowStats(level, 0);
  ShowOffer(atMax);
  ShowButtons(atMax);
}

void PowerUpUnitMainPanel::ShowOffer(bool atMax) {
  // Coin amounts are grouped by thousands here too, as the currency bar above shows the same total.
  totalCoinLabel->SetText(GroupDigits(lastMeans_.totalCoin));
  boosterItemUsingObject->SetActive(IsBoost());
  boosterItemUnuseObject->SetActive(!IsBoost());
  boosterItemUsingLabel->Owner().SetActive(!atMax);
  boosterItemUnuseLabel->Owner().SetActive(!atMax);
  // The return also keeps the code below from asking for the level after the cap, which the table
  // need not have.
  if (atMax) {
    consumeCoinLabel->SetText("--");
    return currentExpLabel->SetText("MAX");
  }

  const int start = ExpAt(TargetLevel());
  // The saving is worked out the same way with or without the booster: 210 points cost 140 coins
  // boosted, so both texts name 70. Only one of the two groups is visible.
  const int saving = LackingExp(addLevel) - CalculatedBoostedRequiredCoin(LackingExp(addLevel));
  consumeCoinLabel->SetText(GroupDigits(coin_required));
  levelUpCountLabel->SetText(std::to_string(addLevel));
  currentExpLabel->SetText(
      FormatText("{0}/{1}", CombineTarget()->Exp - start, ExpAt(TargetLevel() + 1) - start));
  boosterItemUsingLabel->SetText(FormatText(Define::StringMessage::USING_BOOST_TEXT, saving));
  boosterItemUnuseLabel->SetText(FormatText(Define::StringMessage::UNUSE_BOOST_TEXT, saving));
}

void PowerUpUnitMainPanel::ShowButtons(bool atMax) {
  // At the cap the required amount is 0, so even an empty purse is not short and only the button
  // for the highest level shows.
  const bool coinsShort = lastMeans_.totalCoin < coin_required;
  combineBtnInactiveLevelMax->SetActive(atMax);
  combineBtnInactiveCoinShortage->SetActive(coinsShort);
  combineBtn->SetActive(!atMax && !coinsShort);
  levelCountControls->SetActive(!atMax && !coinsShort);
}

void PowerUpUnitMainPanel::Bind(Binder& bind) {
  CombinePage::Bind(bind);
  BIND_FIELD(currentExpLabel);
  BIND_FIELD(totalCoinLabel);
  BIND_FIELD(consumeCoinLabel);
  BIND_FIELD(levelUpCountLabel);
  BIND_FIELD(boosterTimeLabel);
  BIND_FIELD(boosterItemUsingLabel);
  BIND_FIELD(boosterItemUnuseLabel);
  BIND_FIELD(combineBtn);
  BIND_FIELD(combineBtnInactiveCoinShortage);
  BIND_FIELD(combineBtnInactiveLevelMax);
  BIND_FIELD(levelCountControls);
  BIND_FIELD(boosterItemUsingObject);
  BIND_FIELD(boosterItemUnuseObject);
  BIND_FIELD(drumRoll);
  BIND_METHOD(BtnLevelCountUp);
  BIND_METHOD(BtnLevelCountDown);
  BIND_METHOD(OpenDrumRoll);
  BIND_METHOD(OnPopUpCheck);
}

REGISTER_COMPONENT(PowerUpUnitMainPanel);
