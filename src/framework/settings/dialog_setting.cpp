// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/settings/dialog_setting.h"

#include "platform/engine/binder.h"

// Registers the dialog settings and hands the two templates and two curves to the Binder.
void DialogSetting::Bind(Binder& bind) {
  BIND_FIELD(dialogMainUI_);
  BIND_FIELD(dialogMask_);
  BIND_FIELD(startAniCurve_);
  BIND_FIELD(endAniCurve_);
}

REGISTER_COMPONENT(DialogSetting);
