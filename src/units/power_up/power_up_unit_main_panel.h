// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/time/date_time.h"
#include "units/combine/combine_page.h"

class LevelDrumRoll;

// The coin power-up: one coin buys one point of experience, and the booster takes a third off.
class PowerUpUnitMainPanel : public CombinePage {
 public:
  static int CalculatedBoostedRequiredCoin(int baseCoin);

  void BtnLevelCountUp() { ChooseLevels(addLevel + 1); }
  void BtnLevelCountDown() { ChooseLevels(addLevel - 1); }
  void OpenDrumRoll();
  // The power-up button: asks first.
  void OnPopUpCheck();
  void Combine();

  void Bind(Binder& bind) override;

 private:
  // What the offer depends on, besides the target.
  struct Means {
    int totalCoin = 0;
    bool boost = false;

    bool operator==(const Means&) const = default;
  };

  static bool IsBoost();
  static Means CurrentMeans();
  static int LackingExp(int levels);
  static int Price(int levels);

  void SetUp() override;
  void Update() override;
  void RunBoosterClock();
  // Back to one level.
  void BtnDefault();
  void ChooseLevels(int levels);
  void UpdateCombineStatusInfo();
  void ShowOffer(bool atMax);
  void ShowButtons(bool atMax);

  void PopUpCheckCallback(const std::string& button);
  void TellBoostExpired();
  Task ExcuteCombine();
  void SendMaterialUnitData();
  void ShowResult();

  Ref<UILabel> currentExpLabel;
  Ref<UILabel> totalCoinLabel;
  Ref<UILabel> consumeCoinLabel;
  Ref<UILabel> levelUpCountLabel;
  Ref<UILabel> boosterTimeLabel;
  Ref<UILabel> boosterItemUsingLabel;
  Ref<UILabel> boosterItemUnuseLabel;
  Ref<SceneObject> combineBtn;
  Ref<SceneObject> combineBtnInactiveCoinShortage;
  Ref<SceneObject> combineBtnInactiveLevelMax;
  Ref<SceneObject> levelCountControls;
  Ref<SceneObject> boosterItemUsingObject;
  Ref<SceneObject> boosterItemUnuseObject;
  Ref<LevelDrumRoll> drumRoll;

  int addLevel = 0;  // 0 at the highest level
  int coin_required = 0;
  int currentMaxLevelUpCount = 0;
  Means lastMeans_;
  bool boostStatusOnClick = false;
  bool sending_ = false;
  DateTime realTime_;           // the booster clock's reading at `timer`
  std::optional<double> timer;  // in real time
};
