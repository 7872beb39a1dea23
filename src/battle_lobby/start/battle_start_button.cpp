#include "battle_lobby/start/battle_start_button.h"

#include "battle_lobby/lobby/battle_lobby_scene_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_texture.h"

namespace {

constexpr int kBehindButton = -1;

}  // namespace

void BattleStartButton::Start() {
  for (const Ref<Animator>& animator : {targetAni, targetAni2}) {
    if (!animator) continue;
    animator->speed = 0;
    animator->SetEnabled(false);
  }

  const bool isEvent =
      GlobalSceneDataManager::Instance().currentBattleType == Define::BattleType::EVENT;
  if (!isEvent || buttonUiTexture.size() < 2) return;
  buttonUiTexture[0]->picture = eventTexture.at(0);
  buttonUiTexture[1]->picture = eventTexture.at(1);
}

void BattleStartButton::OnClick() {
  if (bGameStart) return;
  SceneManager::Instance().ActivateMask();
  BattleLobbySceneManager& lobby = BattleLobbySceneManager::Instance();
  bGameStart = lobby.IsStageGameAble();
  lobby.StartGame(false);
}

void BattleStartButton::StartAnimation() {
  for (const Ref<UIPanel>& panel : {helperScrollPanel, TeamEditlPanel}) {
    if (panel) panel->SetDepth(kBehindButton);
  }
  for (const Ref<Animator>& animator : {targetAni, targetAni2}) {
    if (!animator) continue;
    animator->SetEnabled(true);
    animator->speed = 1;
    animator->Play("default");
  }
}

void BattleStartButton::Bind(Binder& bind) {
  BIND_OPTIONAL(targetAni);
  BIND_OPTIONAL(targetAni2);
  BIND_OPTIONAL(helperScrollPanel);
  BIND_OPTIONAL(TeamEditlPanel);
  BIND_FIELD(eventTexture);
  BIND_FIELD(buttonUiTexture);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(BattleStartButton);
