// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class MyTeamUnit;
class UIGrid;

// One team of the battle lobby as a row of five slots, which it keeps in step with the team's data.
class EditPlayerTeamForBattleLobby : public Component {
 public:
  void InitPlayerTeam(int teamindex, TeamDataPtr data);
  // Shows these units and saves them as the team.
  void UpdateTeam(std::vector<UnitDataPtr> teamUnitList, int leaderSlotindex);
  void ApplyChangedTeamData();

  void SetLeaderIndex(int slotIndex);
  void UpdateLeader();

  const TeamDataPtr& GetTeamData() const { return teamData; }
  // In slot order; an empty slot is none.
  std::vector<UnitDataPtr> GetCurrentTeamUnitList() const;
  bool IsAllUnitEmpty() const;

  void Bind(Binder& bind) override;

  int teamIndex = 0;
  TeamDataPtr teamData;

 private:
  void RequestLeaderChange(int leaderSlotindex) const;

  Ref<UIGrid> uiItemGrid;
  TemplatePtr inventoryUnitPrefab;
  std::vector<Ref<MyTeamUnit>> myTeamUnits;
  int currentLeaderSlot = 0;
};
