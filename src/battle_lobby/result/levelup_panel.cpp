// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/levelup_panel.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"

// Shows the player's profile picture and the number of seals earned, and waits for a tap.
void LevelupPanel::Start() {
  profileTexture_->picture = UnitPhoto::GetProfilePhoto(UserInfoManager::Instance().ProfileUnitId);
}

void LevelupPanel::SetSealCount(int count) {
  sealCountLabel_->SetText(fmt::format("x{}", count));
}

void LevelupPanel::OnTouch() {
  // Hidden before the callback, which may open the next prize at once. With no callback set, the
  // tap just closes the panel.
  Owner().SetActive(false);
  if (closeCallback_) closeCallback_();
}

void LevelupPanel::Bind(Binder& bind) {
  BIND_FIELD(sealCountLabel_);
  BIND_FIELD(profileTexture_);
  BIND_METHOD(OnTouch);
}

REGISTER_COMPONENT(LevelupPanel);
