#pragma once

#include "framework/settings/setting_asset.h"
#include "platform/engine/curve.h"

// What all dialogs share.
class DialogSetting : public SettingAsset<DialogSetting> {
 public:
  static constexpr char kPath[] = "Setting/Dialog";

  void Bind(Binder& bind) override;

  TemplatePtr dialogMainUI_;
  TemplatePtr dialogMask_;
  Curve startAniCurve_;
  Curve endAniCurve_;
};
