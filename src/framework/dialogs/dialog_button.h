// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Reports a click on its object to a dialog, by default the one that it lies in.
class DialogButton : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;

  Ref<SceneObject> targetDialog_;
  std::string buttonName_;
  bool close_ = true;
};
