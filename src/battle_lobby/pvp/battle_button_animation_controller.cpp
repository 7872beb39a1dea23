// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/pvp/battle_button_animation_controller.h"

#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_sprite_animation.h"

// Shows the start button's sparks on a press, but only while the component is enabled and the
// player has heart left. The objects are activated first, so that the animations restart on
// visible objects.
void BattleButtonAnimationController::OnClick() {
  if (!IsEnabled() || UserInfoManager::Instance().Heart <= 0) return;
  for (const Ref<SceneObject>& object : startActiveObjectList) object->SetActive(true);
  for (const Ref<UISpriteAnimation>& animation : startAnimationActiveList) animation->Restart();
}

void BattleButtonAnimationController::Bind(Binder& bind) {
  BIND_FIELD(startActiveObjectList);
  BIND_FIELD(startAnimationActiveList);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(BattleButtonAnimationController);
