// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

class CharacterIconHelper;
class ExperienceProgressBar;
class RareGradeObject;

// The player's own profile card. It is filled once, when it opens.
class MyProfileDlg : public DialogBase {
 public:
  void Close(bool) override { DialogBase::Close(false); }
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void ShowProfileUnit(int unitId);
  void ShowLevel();
  void ShowHoldings();
  void ShowMonthlyPass(int seconds);

  Ref<CharacterIconHelper> profileUiTexture;
  Ref<RareGradeObject> rareOb;
  Ref<UILabel> nickLabel;
  Ref<UILabel> levelLabel;
  Ref<ExperienceProgressBar> lvBar;
  Ref<UILabel> levelPercentLabel;
  Ref<UILabel> expDetailLabel;
  Ref<UILabel> unitCountLabel;
  Ref<UILabel> friendCountLabel;
  Ref<UILabel> leaderUnitNameLabel;
  Ref<UILabel> vipLabel;  // its parent is the plate
  Ref<SceneObject> vipBg;
  Ref<SceneObject> normalBg;
  Ref<UILabel> clearPassLabel;
};
