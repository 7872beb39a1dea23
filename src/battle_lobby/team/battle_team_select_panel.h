// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "framework/player/player_team_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class TeamSettingPanel;
class UICenterOnChild;

// A compact team chooser for a lobby, made of the home lobby's team rows, with the team editor.
class BattleTeamSelectPanel : public Component {
 public:
  void OpenTeamEdit();
  void OnGroupSelectButton(int teamNumber);
  void OnCallbackByTeamSettingPanel(const std::vector<UnitDataPtr>& teamunitlist, int slotindex);

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;

  void BindEditor();

  Ref<UICenterOnChild> cengerGrid_;
  TemplatePtr teamprefab;
  TemplatePtr teamSettingPanelPrefab_;
  Ref<TeamSettingPanel> teamSettingPanel_;  // made on first use
  Ref<SceneObject> centerObejct;
};
