// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/entry/loading_game_controller.h"

#include "framework/services/sound_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/engine/template.h"
#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_label.h"

namespace {

// Runs a small coin-catching game. The controller spawns coins at random intervals, each coin
// moves itself left and reports a touch through AddCoin, and the event at the end of the jump
// clears isJump so that the next jump can start. Spawning ends when num_coins reaches maxCoins. A
// coin finds the controller among its parents, so coinsGroup must stay within the controller's
// hierarchy.
constexpr Vec3 kEffectOffset{0, 0.25f, 0};

// How far from the middle a coin is just out of sight.
float OutOfSight() {
  // The orthographic size is half the view's height, so multiplying by the aspect gives half its
  // width: size 5 at aspect 1.5 gives 7.5, and 8.5 with the margin.
  return Camera::Main()->orthographicSize * Screen::Aspect() + 1;
}

}  // namespace

void LoadingGameController::Start() {
  enterUpdate = true;
  SetTimeNextCoin();
}

void LoadingGameController::Update() {
  if (!enterUpdate) return;
  // With maxCoins at 0 this holds on the first update, so the label changes at once and no coin
  // appears.
  if (num_coins >= maxCoins) {
    coinsGroup->Destroy();
    numCoinsLabel->SetText("Max " + std::to_string(TemplateText::MAX_MINIGAME1));
    enterUpdate = false;
    return;
  }
  timeCounter += Time::Delta();
  // The counter later restarts from zero without carrying the surplus over, so a long frame still
  // yields one coin.
  if (timeSpawnCoin > timeCounter) return;
  SpawnCoin();
  SetTimeNextCoin();
  timeCounter = 0;
}

void LoadingGameController::SpawnCoin() {
  const Ref<SceneObject> coin = Instantiate(coinPrefab, coinsGroup);
  coin->Get<CoinController>()->speed = speedCoins;
  coin->SetLocalPosition(Vec2(OutOfSight(), 0));
}

void LoadingGameController::SetTimeNextCoin() {
  timeSpawnCoin = Random::Range(minTimeCoin, maxTimeCoin);
}

void LoadingGameController::Jump() {
  // A tap during a jump finds the flag already set and does nothing.
  if (!std::exchange(isJump, true)) animator->SetTrigger("jump");
}

void LoadingGameController::AddCoin() {
  if (!enableGetCoins) return;
  SoundManager::Instance().PlayEffect(SoundManager::GET_COIN_BY_MINIGAME);
  numCoinsLabel->SetText(std::to_string(++num_coins));
}

void LoadingGameController::Bind(Binder& bind) {
  BIND_FIELD(animator);
  BIND_FIELD(coinPrefab);
  BIND_FIELD(coinsGroup);
  BIND_FIELD(numCoinsLabel);
  BIND_FIELD(speedCoins);
  BIND_FIELD(minTimeCoin);
  BIND_FIELD(maxTimeCoin);
  BIND_METHOD(Jump);
}
REGISTER_COMPONENT(LoadingGameController);

void CoinController::Update() {
  Owner().SetPosition(Owner().Position() - Vec3(speed * Time::Delta(), 0, 0));
  if (Owner().Position().x < -OutOfSight()) Owner().Destroy();
}

void CoinController::OnTriggerEnter(Ref<SceneObject> other) {
  // Once the group is doomed, a late touch no longer counts.
  if (other->Name() != "main_body" || Owner().Parent()->IsDoomed()) return;
  Owner().GetInParents<LoadingGameController>()->AddCoin();
  InstantiateAt(prefabEffect, Owner().Position() + kEffectOffset);
  Owner().Destroy();
}

void CoinController::Bind(Binder& bind) {
  BIND_FIELD(prefabEffect);
  BIND_METHOD(OnTriggerEnter);
}
REGISTER_COMPONENT(CoinController);

void IsJump::Bind(Binder& bind) {
  BIND_FIELD(loadingGameController);
  BIND_METHOD(IsJumpFinished);
}
REGISTER_COMPONENT(IsJump);

// Clears a coin's sparkles away once they have faded.
class CoinEffect : public Component {
 private:
  static constexpr float kSeconds = 1;

  void Start() override { Owner().DestroyAfter(kSeconds); }
};
REGISTER_COMPONENT(CoinEffect);
