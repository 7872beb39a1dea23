// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/ref.h"

// The base of an interface that components implement and that others hold by Ref. The component
// settles the two names with `using Component::GetLifeline;`.
class ScreenInterface {
 public:
  virtual ~ScreenInterface() = default;

  const std::shared_ptr<Lifeline>& GetLifeline() const {
    return dynamic_cast<const Entity&>(*this).GetLifeline();
  }
};
