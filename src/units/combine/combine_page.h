// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/component.h"

class CharacterIconHelper;
class UILabel;
class UISprite;

// What the two pages of the combine scene share: the target, its stats and what they would gain.
// A page sets itself up each time it is shown, since the other one may have raised the target.
class CombinePage : public Component {
 public:
  // The target as it was before the last request.
  const UnitDataPtr& GetBeforeCombinePlayerUnitData() const { return backupCombinePlayerUnitData_; }
  void Bind(Binder& bind) override;

 protected:
  virtual void SetUp() = 0;
  // By its experience.
  static int TargetLevel();
  void ShowTarget();
  // The present stats, and the gains at that level with that many more copies taken in.
  void ShowStats(int levelAfter, int moreCopies);
  void BackUpTarget();

  Ref<UILabel> combineLevelLabel;
  bool bSettingComplete = false;

 private:
  void OnEnable() override;
  Task WaitForDataLoad();

  Ref<CharacterIconHelper> combineMainUnitIcon;
  Ref<UISprite> mainUnitFrame;
  Ref<UISprite> mainUnitTypeIcon;
  Ref<UILabel> mainUnitLevelLabel;
  Ref<UILabel> combineHPLabel;
  Ref<UILabel> combineAttackLabel;
  Ref<UILabel> combineSigenLabel;
  Ref<UILabel> currentLevelLabel;
  Ref<UILabel> currentHPLabel;
  Ref<UILabel> currentAttackLabel;
  Ref<UILabel> currentSigenLabel;

  UnitDataPtr backupCombinePlayerUnitData_;
};
