// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/component.h"
#include "units/team/leader_changer.h"

// Declares the slot item of a team page, which draws a unit, tells whether it has been replaced
// and passes leader changes to the page. InitPlayerUnit comes first, since the leader calls go
// through the team item it stores. ChangeUnit, SetEmptyItem and SetLockObject alter the slot
// afterwards.
class CharacterIconHelper;
class RareGradeObject;
class TeamEditPlayerTeamItem;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UnitFigure;

// One slot of a team page: the unit's figure and its stats. It is never dragged, so a drag on it
// turns the page.
class TeamEditPlayerUnitItem : public Component, public ILeaderChanger {
 public:
  using Component::GetLifeline;

  void InitPlayerUnit(int slotIndex, Ref<TeamEditPlayerTeamItem> team, UnitDataPtr data);
  void ChangeUnit(UnitDataPtr data);
  // Also empties the slot in the team once a team item is set.
  void SetEmptyItem();
  void SetLockObject(bool bLock);

  void SetLeader(bool bEffect);
  // A leading slot without a unit shows no mark.
  void ShowLeaderMark() { leaderBox->SetActive(unitdata_ != nullptr); }
  void LeaderReset() { leaderBox->SetActive(false); }
  void OnChangeLeader() override;
  void OnUnitInfoClick();

  // Whether it shows another unit than it was built with.
  bool IsChanged() const { return UniqueId() != originalUnitUniqueId; }
  bool IsLeader() const;
  const UnitDataPtr& GetUnitData() const { return unitdata_; }
  int GetSlotIndex() const { return mySlotIndex; }
  Ref<TeamEditPlayerTeamItem> GetParentTeamItem() const { return teamItem; }

  void Bind(Binder& bind) override;

  Ref<SceneObject> infoButton;

 private:
  // Differs from the 0 that a team stores for an empty slot; the two do not meet, as this one
  // stays inside the item.
  static constexpr std::int64_t kNoUnit = -1;

  void OnClick();
  void OnPress();
  std::int64_t UniqueId() const { return unitdata_ ? unitdata_->UniqueID : kNoUnit; }
  void ShowUnit(bool whiteCaptions);
  void ShowUnitParts(bool shown);
  void ShowStats(const UnitInfoForBattle& stats);
  void SetCaptions(bool white);
  void RequestFigure();

  Ref<UILabel> levelLabel;
  Ref<RareGradeObject> gradeObject;
  Ref<UISprite> charaBoxSprite;
  Ref<UISpriteAnimation> leaderEffectSprite;
  Ref<CharacterIconHelper> iconHelper;
  Ref<UnitFigure> unitFigure;
  Ref<UILabel> atkLabel_;
  Ref<UILabel> hpLabel_;
  Ref<UILabel> costLabel_;
  Ref<SceneObject> leaderBox;
  Ref<SceneObject> lockSprite;
  Ref<SceneObject> typeObject;
  Ref<SceneObject> emptyTipLabel;
  Ref<SceneObject> statsObject;
  Ref<UISprite> typeStaticSprite;
  Ref<UISprite> costStaticSprite;
  Ref<UISprite> hpGuageSprite;
  Ref<UISprite> attackGuageSprite;

  UnitDataPtr unitdata_;
  // Left at kNoUnit for a slot built empty, so putting unit 42 there compares 42 with -1 and
  // counts as a change.
  std::int64_t originalUnitUniqueId = kNoUnit;
  Ref<TeamEditPlayerTeamItem> teamItem;
  int mySlotIndex = 0;
};
