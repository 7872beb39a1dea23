#pragma once

#include "framework/player/player_team_data.h"
#include "platform/ui/ui_drag_drop_item.h"

class CharacterIconHelper;
class RareGradeObject;
class TeamSettingPanel;
class UILabel;
class UISprite;

// What the team panel's slots and inventory items share: the face of a unit's card, and a long
// press.
class TeamUnitCard : public UIDragDropItem {
 public:
  const UnitDataPtr& GetUnitData() const { return unitData; }
  void Bind(Binder& bind) override;

 protected:
  static bool AreDetailsOpen();
  // A copy that only shows: it takes no touches and has a name of its own.
  static Ref<SceneObject> CopyLook(const SceneObject& look, Ref<SceneObject> parent);

  // `contents` has the children "cost/Label" and "type_icon", and `board` the child "frame".
  void ShowUnit(SceneObject& contents, UISprite& board);
  // A press cancels the card's timed calls.
  void TrackPress(bool pressed);
  virtual void OnLongPress() = 0;

  Ref<CharacterIconHelper> iconhelper;
  Ref<UILabel> lvLabel;
  Ref<RareGradeObject> rareGradeOb;
  Ref<SceneObject> selectFrame_;

  Ref<TeamSettingPanel> parentPanel_;
  UnitDataPtr unitData;
  bool bPress = false;
};
