// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/scene_index.h"
#include "platform/engine/component.h"

// The scene between a lobby and the battle: fills BattleAssets and then starts the battle.
class BattleLoadingMain : public Component {
 public:
  // Releases what the last battle used.
  static void Clear();

 private:
  void Start() override { Load(); }

  void Load();
  void OfferRetry();
  Task MoveTo(Define::SceneIndex scene, bool fade);
};
