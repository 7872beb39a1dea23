// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_setting_buttons.h"

#include <glm/geometric.hpp>

#include "platform/engine/binder.h"
#include "units/team/team_setting_panel.h"

namespace {

// Ties the small buttons to the team panel. The open/close and sort buttons ask IsOrigin whether
// the panel has reached its open position, while the removal button only passes its tap on.
bool IsOrigin(Vec3 position) {
  constexpr float kTolerance = 1e-5f;
  return glm::length(position) < kTolerance;
}

}  // namespace

void TeamSettingPanelOpenCloseButton::OnClick() {
  if (IsOrigin(parentPanel_->Owner().LocalPosition())) {
    // A panel that is still sliding is off the origin, so a tap during the slide opens it again.
    parentPanel_->ClosePanel();
  } else {
    parentPanel_->OpenPanel(true);
  }
}

void TeamSettingPanelOpenCloseButton::Bind(Binder& bind) {
  BIND_FIELD(parentPanel_);
  BIND_METHOD(OnClick);
}

void TeamEditHazusuButton::OnClick() {
  parentPanel_->OnEmptyButtonClick();
}

// parentPanel_ is not bound here, so InitItem has to set it before the first tap.
void TeamEditHazusuButton::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

void InventorySortButton::OnInventoryPanelAnimationComplete() {
  const bool shown = IsOrigin(parentPanel->Owner().Position());
  if (shown) Owner().SetActive(true);
  withActiveObject->SetActive(shown);
}

void InventorySortButton::Bind(Binder& bind) {
  BIND_FIELD(parentPanel);
  BIND_FIELD(withActiveObject);
  BIND_METHOD(OnInventoryPanelAnimationComplete);
}

REGISTER_COMPONENT(TeamSettingPanelOpenCloseButton);
REGISTER_COMPONENT(TeamEditHazusuButton);
REGISTER_COMPONENT(InventorySortButton);
REGISTER_COMPONENT(InventoryPanelOpenCloseButton);
