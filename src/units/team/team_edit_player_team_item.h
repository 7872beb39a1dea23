// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class TeamEditPlayerUnitItem;
class UIGrid;

// One page of the team edit screen. It shows a team of the profile and edits it in place.
class TeamEditPlayerTeamItem : public Component {
 public:
  void InitPlayerTeam(int teamIndex, TeamDataPtr data, bool bCreateEmptySlot);
  void LockTeam();
  void UnLockTeam();

  // Shows these five slots and writes them into the team. UpdateTeam also sends it.
  void ShowTeam(std::vector<UnitDataPtr> teamUnitList, int leaderslotindex);
  void UpdateTeam(const std::vector<UnitDataPtr>& teamUnitList, int leaderslotindex);
  void ApplyChangedTeamData();
  // Changed members count until the screen ends, a changed leader until it is applied.
  bool IsTeamChanged() const;

  void UpdateLeader();
  void SetLeaderIndex(int slotIndex);
  int GetLeaderCurrentLeaderIndex() const { return currentLeaderSlot; }

  std::vector<UnitDataPtr> GetCurrentUnitList() const;
  std::vector<std::int64_t> GetTeamUnitListByUniqueID() const;
  int GetTeamUnitCount() const;
  const TeamDataPtr& GetTeamData() const { return teamData; }
  int GetTeamIndex() const { return teamIndex_; }

  void Bind(Binder& bind) override;

 private:
  void RequestLeaderChange(int leaderSlotindex);

  Ref<UIGrid> rangersGrid;
  TemplatePtr lobbyUnitItemPrefab;

  int teamIndex_ = 0;
  TeamDataPtr teamData;
  int originalLeaderSlot = 0;
  int currentLeaderSlot = 0;
  std::vector<Ref<TeamEditPlayerUnitItem>> childItemList;
};
