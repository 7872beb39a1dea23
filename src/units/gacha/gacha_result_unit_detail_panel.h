// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class CharacterIconHelper;
class RareGradeObject;
class UILabel;
class UIProgressBar;
class UISprite;
struct UnitInfo;

// The card of a unit that has just been drawn, with its stats at level 1.
class GachaResultUnitDetailPanel : public Component {
 public:
  void ShowPanel(const UnitInfo& info);
  void SetUnitData(const UnitInfo& info);
  void Bind(Binder& bind) override;

 private:
  Ref<CharacterIconHelper> iconHelper;
  Ref<UILabel> name;
  Ref<UILabel> hp;
  Ref<UILabel> attack;
  Ref<UILabel> sigen;
  Ref<UISprite> type;
  Ref<UIProgressBar> attackspeed;
  Ref<UIProgressBar> movespeed;
  Ref<RareGradeObject> rareOb;
  Ref<SceneObject> fanfare_;       // more light and confetti for the rarer units
  Ref<SceneObject> grandFanfare_;  // and a rainbow for the rarest
};
