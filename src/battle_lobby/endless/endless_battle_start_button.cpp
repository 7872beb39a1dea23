#include "battle_lobby/endless/endless_battle_start_button.h"

#include "battle_lobby/endless/endless_battle_lobby_scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/ui_panel.h"

namespace {

constexpr int kBehindButton = -1;

void SetRunning(Animator& animator, bool running) {
  animator.speed = running ? 1 : 0;
  animator.SetEnabled(running);
}

}  // namespace

void EndlessBattleStartButton::Start() {
  SetRunning(*targetAni, false);
  SetRunning(*targetAni2, false);
}

void EndlessBattleStartButton::OnClick() {
  if (bGameStart) return;
  EndlessBattleLobbySceneManager& lobby = EndlessBattleLobbySceneManager::Instance();
  bGameStart = lobby.IsStageGameAble();
  lobby.StartGame();
}

void EndlessBattleStartButton::StartAnimation() {
  if (helperScrollPanel) helperScrollPanel->SetDepth(kBehindButton);
  SetRunning(*targetAni, true);
  targetAni->Play("start_bt_atl_Animation");
  SetRunning(*targetAni2, true);
  targetAni2->Play("Start_BT_Anim");
  for (const Ref<SceneObject>& object : disableObject) object->SetActive(false);
}

void EndlessBattleStartButton::Bind(Binder& bind) {
  BIND_FIELD(targetAni);
  BIND_FIELD(targetAni2);
  BIND_OPTIONAL(helperScrollPanel);
  BIND_FIELD(disableObject);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(EndlessBattleStartButton);
