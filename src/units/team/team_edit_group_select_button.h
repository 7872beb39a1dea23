// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// One of a row of team buttons. It shows either its child "enable" or its child "disable".
class TeamEditGroupSelectButton : public Component {
 public:
  void SetEnable(bool enable);
};
