// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/catalogue/treasure_master.h"
#include "platform/engine/component.h"

class UILabel;
class UISprite;

// One piece of a treasure, with the child "MoveButton" that leads to the stage where it drops.
class SmallTreasureItem : public Component {
 public:
  // Showing an owned piece marks it as seen.
  void InitItem(int smallTreasureIndex);
  // For the button's look. Selects the last drop stage that the player may enter.
  bool IsMoveable() const;
  // Goes to the first drop stage only.
  void OnMoveStage();
  void Bind(Binder& bind) override;

 private:
  const TreasureMaster::TreasurePositionInfo* DropPlace() const;
  void ShowOwned(bool owned);

  std::vector<Ref<SceneObject>> lockObjectSet;
  std::vector<Ref<SceneObject>> unlockObjectSet;
  Ref<UISprite> itemIconSprite_;
  Ref<UILabel> nameLabel_;
  Ref<UILabel> locationLabel_;
  Ref<UILabel> dropStageLabel_;
  int smallTreasureIndex_ = 0;
};
