// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "network/shared/define.h"
#include "platform/engine/component.h"

class UILabel;
class UIToggle;

// A stage's three difficulty toggles: locks those out of reach and tells the lobby the choice.
class LevelGroupController : public Component {
 public:
  // As a number of Define::BattleDifficulty; normal while no toggle is on.
  int GetSelectedDifficult() const;

  void OnNormal() { OnToggle(Difficulty::NORMAL); }
  void OnHard() { OnToggle(Difficulty::HARD); }
  void OnVeryHard() { OnToggle(Difficulty::VERY_HARD); }

  static void EnableTouches(SceneObject& target);

  void Bind(Binder& bind) override;

 private:
  using Difficulty = Define::BattleDifficulty;

  void Start() override;

  void LockUnlessOpen(Difficulty difficulty);
  void InvokeSetting();
  void OnToggle(Difficulty difficulty);
  void HideMarkers();
  UIToggle& ToggleAt(size_t index) const;

  std::vector<Ref<SceneObject>> difficultyButtonList;
  std::vector<Ref<SceneObject>> clearTicketDifficultObjectSet;
  Ref<UILabel> clearTicketCountLabel;
  Difficulty defaultDifficulty = Difficulty::NORMAL;
  Difficulty difficultySelected = Difficulty::NORMAL;
  bool bInvokeSettingCompelte = false;
};
