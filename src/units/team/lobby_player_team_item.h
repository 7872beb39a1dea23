// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "units/team/leader_changer.h"

class CharacterIconHelper;
class ExperienceProgressBar;
class LobbyPlayerUnitItem;
class RareGradeObject;
class UIGrid;
class UILabel;
class UISprite;

// One team as a row of slots. Its template is "Lobby/TeamRow".
class LobbyPlayerTeamItem : public Component {
 public:
  void InitPlayerTeam(int teamindex, TeamDataPtr data, bool bCreateEmptySlot);
  // Writes the units and the leader into the team, and rebuilds the row without its empty slots.
  void UpdateTeam(std::vector<UnitDataPtr> unitlist, int leaderslotindex);
  const TeamDataPtr& GetTeamData() const { return teamData; }
  // By slot item: none, or 0, for an empty one.
  std::vector<UnitDataPtr> GetCurrentUnitList() const;
  std::vector<std::int64_t> GetTeamUnitListByUniqueID() const;
  bool IsTeamChanged() const;
  void ResetLeaderItem();
  void Bind(Binder& bind) override;

  int teamIndex = 0;

 private:
  void AddSlots(bool withEmptyOnes);
  std::vector<Ref<LobbyPlayerUnitItem>> Slots() const;

  Ref<UIGrid> uiGrid;
  TemplatePtr lobbyUnitItemPrefab;
  TeamDataPtr teamData;
};

// One slot of such a row. A tap shows its unit in full.
class LobbyPlayerUnitItem : public Component, public ILeaderChanger {
 public:
  using Component::GetLifeline;

  void InitPlayerUnit(Ref<LobbyPlayerTeamItem> teamItem, UnitDataPtr data, bool bLeader);
  void SetLeaderMask(bool bLeader);
  void OnChangeLeader() override;
  bool IsChanged() const;
  const UnitDataPtr& GetUnitData() const { return unitdata_; }
  void OnCharacterClick();
  void Bind(Binder& bind) override;

 private:
  static constexpr std::int64_t kNoUnit = -1;

  void OnClick() { OnCharacterClick(); }

  Ref<RareGradeObject> gradeObject;
  UnitDataPtr unitdata_;
  std::int64_t originalUnitUniqueId = kNoUnit;
  Ref<SceneObject> leaderMask;
  Ref<LobbyPlayerTeamItem> teamItem_;
  Ref<CharacterIconHelper> iconHelper;
  Ref<ExperienceProgressBar> expBar_;
  Ref<UILabel> lvLabel_;
  Ref<UISprite> inboxSprite_;
};

// Puts what the team editor reports into the team.
void WriteTeam(PlayerTeamData& team, std::vector<UnitDataPtr> units, int leaderSlot);
