// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/engine/component.h"

class DailyBonusPanel;
class UILabel;
class UISprite;
class UITexture;

// What one day of the login bonus gives.
struct DailyBonusItem {
  std::string itemType_;
  int id_ = 0;
  int count_ = 0;
};

// One day's tile on the daily bonus panel.
class DailyBonusItemUI : public Component {
 public:
  enum ITEM_STATE { USED, REWARD, NOT_READY };

  void InitItem(int day, Ref<DailyBonusPanel> parentPanel, const DailyBonusItem& item,
                ITEM_STATE state);
  // Stamps the tile, with a flourish.
  void GetBonus();
  void InvokeHidePanel();

  void Bind(Binder& bind) override;

 private:
  void ShowReward(const DailyBonusItem& item);
  void ShowUnit(int unitId);

  Ref<UISprite> itemSprite_;
  Ref<UITexture> itemTexture_;
  Ref<UILabel> itemCountLabel_;
  Ref<UILabel> dayLabel_;
  Ref<SceneObject> currentGetBoardmask_;
  Ref<SceneObject> itemGetAnimationSet_;
  Ref<SceneObject> stampGetSprite_;
  Ref<DailyBonusPanel> parentPanel_;
};
