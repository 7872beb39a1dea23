// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "framework/player/player_team_data.h"
#include "platform/engine/component.h"
#include "units/team/leader_changer.h"

class CharacterIconHelper;
class EditPlayerTeamForBattleLobby;
class RareGradeObject;
class UILabel;
class UISprite;

// One slot of a team in the battle lobby. A tap opens its unit's details.
class MyTeamUnit : public Component, public ILeaderChanger {
 public:
  using Component::GetLifeline;

  void InitUnitScrollItem(std::string name, TeamDataPtr teamData, UnitDataPtr data, int index,
                          Ref<EditPlayerTeamForBattleLobby> panel);
  // None empties the slot. The row writes a new unit into the team afterwards.
  void ChangeUnit(UnitDataPtr data);
  void SetEmpty();
  const UnitDataPtr& GetUnitData() const { return unitData; }

  // Makes this slot the team's leader.
  void SetLeaderMask();
  // An empty slot never shows the mark.
  void ShowAsLeader(bool isLeader);
  void OnChangeLeader() override { SetLeaderMask(); }

  void OnClick();
  void OnCharacterClick();

  void Bind(Binder& bind) override;

 private:
  void ShowUnit();
  void ShowBoard(int rare);
  void ShowContents(bool shown);
  void ShowNewMarkOnce();

  Ref<SceneObject> newMark;
  Ref<SceneObject> leaderMark_;
  Ref<CharacterIconHelper> iconhelper;
  Ref<UISprite> backgroundSprite;
  Ref<UILabel> lvLabel;
  Ref<RareGradeObject> rareGradeOb;

  UnitDataPtr unitData;
  TeamDataPtr teamData_;
  Ref<EditPlayerTeamForBattleLobby> parentPanel_;
  int slotIndex = 0;
};
