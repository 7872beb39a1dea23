// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"

// Keeps its object across scene changes.
class DontDestroy : public Component {
  void Start() override { Owner().KeepAcrossScenes(); }
};

REGISTER_COMPONENT(DontDestroy);
