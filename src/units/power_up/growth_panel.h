// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/component.h"

class CharacterIconHelper;
class RareGradeObject;
class UILabel;
class UISprite;

// What the panels share that show a unit before and after it has grown.
class GrowthPanel : public Component {
 public:
  void OnLevelUp(int lv);
  void Bind(Binder& bind) override;

 protected:
  // The before column has the level of `before` with that count. The format takes the level and
  // its cap.
  void ShowGrowth(const PlayerUnitData& before, int composeCountBefore, UnitDataPtr after,
                  std::string_view levelFormat);

 private:
  int ShownCap() const;
  std::string ExpText() const;
  void ShowStats(const UnitInfoForBattle& before, const UnitInfoForBattle& after) const;

  Ref<CharacterIconHelper> iconHelper;
  Ref<RareGradeObject> gradeOb;
  Ref<SceneObject> beforeLabelSet;
  Ref<SceneObject> afterLabelSet;
  Ref<UILabel> levelLabel;
  Ref<UILabel> nameLabel;
  Ref<UILabel> expLabel;
  std::vector<Ref<SceneObject>> lvEffectAnimation;
  Ref<UISprite> charaBox;
  UnitDataPtr targetUnitData;
};
