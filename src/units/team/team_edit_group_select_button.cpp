// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_group_select_button.h"

#include "platform/engine/binder.h"

// Switches two children to opposite states, looking both up by name, so the template must have
// both.
void TeamEditGroupSelectButton::SetEnable(bool enable) {
  Owner().FindChild("enable")->SetActive(enable);
  Owner().FindChild("disable")->SetActive(!enable);
}

REGISTER_COMPONENT(TeamEditGroupSelectButton);
