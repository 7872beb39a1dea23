// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/curve.h"
#include "platform/engine/setting_asset.h"

// What all dialogs share.
class DialogSetting : public SettingAsset<DialogSetting> {
 public:
  // Holds the templates and animation curves for dialogs in one setting asset, named by kPath and
  // filled through Bind.
  static constexpr char kPath[] = "Setting/Dialog";

  void Bind(Binder& bind) override;

  TemplatePtr dialogMainUI_;
  TemplatePtr dialogMask_;
  Curve startAniCurve_;
  Curve endAniCurve_;
};
