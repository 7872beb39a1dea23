// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/settings/build_setting.h"

#include "platform/engine/binder.h"

// Registers the component and hands its fields, from the debug switch to the version, to the
// Binder.
void BuildSetting::Bind(Binder& bind) {
  BIND_FIELD(bDebug_);
  BIND_FIELD(logLevel_);
  BIND_FIELD(resource_);
  BIND_FIELD(otherDefine_);
  BIND_FIELD(server_);
  BIND_FIELD(bUseAssetBundle_);
  BIND_FIELD(version_);
}

REGISTER_COMPONENT(BuildSetting);
