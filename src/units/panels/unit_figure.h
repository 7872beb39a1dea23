// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Shows a unit's battle figure on a screen, with its feet on this object.
class UnitFigure : public Component {
 public:
  // The figure arrives later, or never if it cannot be loaded.
  void Show(UnitDataPtr unit, std::function<void()> onArrival = {});
  void ShowAs(UnitDataPtr unit, bool bMasterUnit, std::function<void()> onArrival = {});
  void Clear();
  // Cycles through run, hurt and attack.
  void PlayNextAnimation();

 private:
  void OnAssetLoaded(const std::vector<TemplatePtr>& figures);

  UnitDataPtr unit_;
  std::function<void()> onArrival_;
  Ref<SceneObject> unitObject;
  int animationIndex = 0;
  bool bMasterUnit_ = false;
};
