// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/engine/component.h"

class SmallTreasureItem;
class UILabel;

// One area's page of the treasure screen, with a tab and a set of pieces for each difficulty.
class BigTreasureItem : public Component {
 public:
  // The area's treasures, from the easiest to the hardest.
  using TreasureIds = std::array<int, 3>;

  void InitItem(const TreasureIds& bigTresureIndexList);
  void InitTreasureList(int bigTresureItemIndex);
  void OnDifficultNormal() { OnTab(0); }
  void OnDifficultHard() { OnTab(1); }
  void OnDifficultVeryHard() { OnTab(2); }

  // Stamps the shown set shortly, if a new piece has completed it.
  void CollectCompleteAnimation();
  void InvokeAnimation();
  int GetBigTreasureIndex() const { return currentBitTreasureIndex_; }
  int ShownTab() const { return shownTab_; }
  void OnTab(int tab);
  void Bind(Binder& bind) override;

 private:
  void ShowTab(int tab);
  static void SetTabOnOff(SceneObject& tap, bool bOn);

  std::vector<Ref<SceneObject>> tapList_;
  Ref<UILabel> locationLabel_;
  Ref<UILabel> funcLabel_;
  std::vector<Ref<SmallTreasureItem>> smallTreasureItemList_;
  Ref<SceneObject> itemGetAnimation;
  TreasureIds bigTresureIndexList_{};
  int currentBitTreasureIndex_ = 0;
  int shownTab_ = 0;
  bool bNewSmallTreasureitem_ = false;
};
