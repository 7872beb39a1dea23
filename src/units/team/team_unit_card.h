// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_team_data.h"
#include "platform/ui/ui_drag_drop_item.h"

class CharacterIconHelper;
class RareGradeObject;
class TeamSettingPanel;
class UILabel;
class UISprite;

// What the cards of the team panel and of the unit lists share: a unit's face, and a long press.
class TeamUnitCard : public UIDragDropItem {
 public:
  const UnitDataPtr& GetUnitData() const { return unitData; }
  void Bind(Binder& bind) override;

 protected:
  static bool AreDetailsOpen();
  static void TellUnselectable();
  // Whether the drag is steep enough to take a card out of a strip.
  static bool IsLiftingDrag();
  // Whether the pointer has hardly moved from there.
  static bool IsPointerNear(Vec2 position);
  // A copy that only shows: it takes no touches and has a name of its own.
  static Ref<SceneObject> CopyLook(const SceneObject& look, Ref<SceneObject> parent);

  // `contents` has the children "cost/Label" and "type_icon", and `board` the child "frame".
  void ShowUnit(SceneObject& contents, UISprite& board);
  static void ShowBoard(UISprite& board, int rare);
  // Whether the unit was still new. From now on it is not.
  bool TakeNewMark() const;
  // A press cancels the card's timed calls.
  void TrackPress(bool pressed);
  virtual void OnLongPress() {}

  Ref<CharacterIconHelper> iconhelper;
  Ref<UILabel> lvLabel;
  Ref<RareGradeObject> rareGradeOb;
  Ref<SceneObject> selectFrame_;

  Ref<TeamSettingPanel> parentPanel_;
  UnitDataPtr unitData;
  bool bPress = false;
};
