// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small buttons of the team panel.

#include "platform/engine/component.h"

class TeamSettingPanel;

// Closes the panel when it has slid in, and otherwise opens it.
class TeamSettingPanelOpenCloseButton : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<TeamSettingPanel> parentPanel_;
};

// Removes the selected slot's unit.
class TeamEditHazusuButton : public Component {
 public:
  void InitItem(Ref<TeamSettingPanel> parentPanel) { parentPanel_ = parentPanel; }
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<TeamSettingPanel> parentPanel_;
};

// Shows itself and a companion once the panel has slid in.
class InventorySortButton : public Component {
 public:
  void OnInventoryPanelAnimationComplete();
  void Bind(Binder& bind) override;

 private:
  Ref<TeamSettingPanel> parentPanel;
  Ref<SceneObject> withActiveObject;
};

// Marks the panel's handle in the layout.
class InventoryPanelOpenCloseButton : public Component {};
