// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_video_button.h"

#include "platform/engine/binder.h"
#include "units/gacha/gacha_shop_main_panel.h"

// Keeps a banner's info beside its shop panel and, when clicked, passes itself on so that the
// panel can read that info back.
void GachaVideoButton::InitItem(Ref<GachaShopMainPanel> parentPanel, const GachaInfo& info) {
  mainPanel_ = parentPanel;
  gachaInfo_ = info;
}

void GachaVideoButton::OnClick() {
  mainPanel_->OnVideoGachaClickButton(this);
}

void GachaVideoButton::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(GachaVideoButton);
