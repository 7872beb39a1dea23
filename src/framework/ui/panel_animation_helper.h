// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Shows its element with the clip of its animator, and hides it with that clip played backwards.
class PanelAnimationHelper : public Component {
 public:
  void ShowPanel();
  void HidePanel();
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;

  bool bDestroy = false;
  bool bAutoStartAnimation = false;
};
