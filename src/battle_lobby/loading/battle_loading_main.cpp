#include "battle_lobby/loading/battle_loading_main.h"

#include "battle_lobby/loading/battle_assets.h"
#include "framework/core/scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void BattleLoadingMain::Start() {
  LoadBattleAssets([] {
    SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_SCENE, false, kFadeSeconds, 0);
  });
}

void BattleLoadingMain::Clear() {
  BattleAssets& assets = BattleAssets::Loaded();
  assets = {.stageBgMngOb_ = assets.stageBgMngOb_};
  Resources().UnloadUnused();
}

REGISTER_COMPONENT(BattleLoadingMain);
