// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/binder.h"

// A component that answers the click of its own object.
class LobbyButton : public Component {
 public:
  virtual void OnClick() = 0;
  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }
};
