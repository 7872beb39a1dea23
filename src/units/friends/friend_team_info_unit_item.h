// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/component.h"

class CharacterIconHelper;
class RareGradeObject;
class UILabel;
class UISprite;

// One member of another player's team. A tap shows it in full.
class FriendTeamInfoUnitItem : public Component {
 public:
  void InitItem(UnitDataPtr data);
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<RareGradeObject> rareGradeOb_;
  Ref<UILabel> levelLabel_;
  Ref<UILabel> sigenLabel_;
  Ref<UISprite> typeMark_;
  Ref<UISprite> characterFrame_;
  Ref<CharacterIconHelper> iconHelper_;
  Ref<SceneObject> lvMaxMark_;
  UnitDataPtr unitData_;
};
