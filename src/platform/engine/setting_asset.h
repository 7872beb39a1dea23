// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"

// The base of a settings asset: a component on the root of the template at T::kPath.
template <class T>
class SettingAsset : public Component {
 public:
  // Loaded on first use. None while the resource is missing; the next call tries again.
  static Ref<T> Instance() {
    TemplatePtr& asset = PerRun<Loaded>().inst_;
    if (!asset) asset = Resources().LoadTemplate(T::kPath);
    return asset ? asset->Get<T>() : nullptr;
  }

 private:
  struct Loaded {
    TemplatePtr inst_;
  };
};
