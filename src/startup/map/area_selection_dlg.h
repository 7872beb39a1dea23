// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "platform/engine/asset.h"

class UIGrid;
class UILabel;
class UISprite;

// The areas as a row of cards, from which the player enters the world map.
class AreaSelectionDlg : public DialogBase {
 public:
  struct AreaData {
    int star = 0;  // the lowest clear grade among its stages
    bool isUnlocked = false;
    bool isTreasureUp = false;
    bool isCleared = false;

    bool operator==(const AreaData&) const = default;
  };

  // The player's progress in each area.
  static std::vector<AreaData> ListAreas(const std::vector<int>& stagesPerWorld);
  // Keeps a long row from coming to rest on either end.
  void TriggerCenter(Ref<SceneObject> objCurrentCenter);
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void LateUpdate() override;

  TemplatePtr areaPrefab;
  Ref<UIGrid> itemGrid_;
  bool narrowed_ = false;
};

// One area's card.
class AreaSelectionPopupItem : public Component {
 public:
  void InitItem(const AreaSelectionDlg::AreaData& area, int areaNumber);
  void SetStar(int star_rate);
  void OnAreaClick();
  void Bind(Binder& bind) override;

 private:
  Ref<SceneObject> starGrid;
  Ref<UISprite> background;
  Ref<SceneObject> disableBackground;
  Ref<SceneObject> treasureUp;
  Ref<UILabel> nameLabel_;
  int areaIndex = 0;  // counted from 1
  bool isCleared = false;
};
