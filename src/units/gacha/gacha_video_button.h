// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "units/gacha/gacha_info.h"

class GachaShopMainPanel;

// A banner's button for the draw that a video pays for.
class GachaVideoButton : public Component {
 public:
  void InitItem(Ref<GachaShopMainPanel> parentPanel, const GachaInfo& info);
  const GachaInfo& GetGachaInfo() const { return gachaInfo_; }
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<GachaShopMainPanel> mainPanel_;
  GachaInfo gachaInfo_;
};
