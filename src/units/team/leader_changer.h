// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/team/screen_interface.h"

// A team slot that the unit popup tells when its unit has become the leader.
class ILeaderChanger : public ScreenInterface {
 public:
  virtual void OnChangeLeader() = 0;
};
