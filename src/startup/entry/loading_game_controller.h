// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class Animator;
class UILabel;

// The game played while loading: coins fly in from the right, and the runner jumps for them.
class LoadingGameController : public Component {
 public:
  void Jump();
  void AddCoin();
  void SetTimeNextCoin();

  void Bind(Binder& bind) override;

  int num_coins = 0;
  int maxCoins = 0;  // what may still be won today
  bool enableGetCoins = true;
  bool isJump = false;

 private:
  void Start() override;
  void Update() override;
  void SpawnCoin();

  Ref<Animator> animator;
  TemplatePtr coinPrefab;
  Ref<SceneObject> coinsGroup;
  Ref<UILabel> numCoinsLabel;
  float speedCoins = 0;  // world units a second
  float minTimeCoin = 0;
  float maxTimeCoin = 0;
  float timeSpawnCoin = 0;
  float timeCounter = 0;
  bool enterUpdate = false;
};

// One coin in flight, below the game's group of coins.
class CoinController : public Component {
 public:
  void Bind(Binder& bind) override;

  float speed = 0;

 private:
  void Update() override;
  void OnTriggerEnter(Ref<SceneObject> other);

  TemplatePtr prefabEffect;
};

// Receives the event at the end of the runner's jump.
class IsJump : public Component {
 public:
  void IsJumpFinished() { loadingGameController->isJump = false; }

  void Bind(Binder& bind) override;

 private:
  Ref<LoadingGameController> loadingGameController;
};
