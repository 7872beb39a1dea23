// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/player/player_team_data.h"
#include "units/list/update_unit_panel.h"
#include "units/team/leader_changer.h"

class ExperienceProgressBar;
class RareGradeObject;
class UIButton;
class UIProgressBar;
class UISprite;
class UITexture;
class UnitFigure;

// The popup that shows one unit in full, and lets the player make it the leader, part with it or
// power it up.
class UnitInfoPanel : public DialogBase {
 public:
  static constexpr char kName[] = "UnitInfoPanelDlg";

  static Ref<UnitInfoPanel> Open();

  // Without a team the unit cannot become the leader. With gachaPanel it is only shown.
  void SetUnitData(Ref<ILeaderChanger> changer, TeamDataPtr teamData, UnitDataPtr data,
                   bool bMyUnit, Ref<IUpdateInventoryPanel> callbackpanel,
                   Ref<IUpdateUnitPanel> callbackunitpanel, bool gachaPanel);
  // A fresh unit of the catalogue. An unknown name closes the popup.
  void SetUnitData(const std::string& unitName);

  void OnLeaderClick();
  void OnOwakareButtonClick();
  void CombineUnit();
  void OnCharacterFrameClick();
  void OnChangeUnitAnimation() { OnCharacterFrameClick(); }
  void Close(bool) override { DialogBase::Close(true); }
  void Bind(Binder& bind) override;

 private:
  bool LeadsTheTeam() const;
  void ShowStats();
  void ShowLevel();
  void ShowExperience();
  void ShowAdvantage(const UnitInfo& info);
  void ShowLeaderSkill(const UnitInfo& info);

  Ref<UnitFigure> unitFigure;
  Ref<UILabel> name;
  Ref<UILabel> hp;
  Ref<UILabel> cost;
  Ref<UILabel> attack;
  Ref<UISprite> type;
  Ref<UIProgressBar> attackspeed;
  Ref<UIProgressBar> movespeed;
  Ref<UILabel> leaderSkill;
  Ref<UILabel> leaderSkillDesc;
  Ref<UITexture> leaderSkillTexture;
  Ref<SceneObject> leaderSkillContents;
  Ref<SceneObject> leaderSkillEmpty;
  Ref<ExperienceProgressBar> lvBar;
  Ref<UILabel> lvLabel;
  Ref<UILabel> lvPercentLabel;
  Ref<RareGradeObject> rareGradeOb;
  Ref<UISprite> charaBox_;
  Ref<UISprite> advanceIcon;
  Ref<UILabel> advanceDesc;
  Ref<SceneObject> advanceContents;
  Ref<SceneObject> advanceEmpty;
  Ref<SceneObject> fieldRightDefault;
  Ref<SceneObject> fieldRightForSpecialUnit;
  Ref<UIButton> leaderButton_;
  Ref<UIButton> owakareButton_;
  Ref<UIButton> levelupButton_;

  UnitDataPtr unitData;
  TeamDataPtr teamData_;
  Ref<ILeaderChanger> parentItem_;
  // The lists to refresh after a farewell.
  Ref<IUpdateInventoryPanel> updateInventoryPanel;
  Ref<IUpdateUnitPanel> updateUnitPanel;
  bool bLeaving_ = false;
};

// Opens the popup on one of the player's units.
void OpenUnitDetails(const UnitDataPtr& unit, Ref<ILeaderChanger> changer, TeamDataPtr team,
                     Ref<IUpdateInventoryPanel> list = {});
