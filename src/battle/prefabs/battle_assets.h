// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/asset.h"

// What the loading scene has fetched for the battle. Each map goes by the file's name without its
// folder and extension, such as "unit_3" or "ls_cutin_0".
struct BattleAssets {
  // The one set, which outlives the scenes.
  static BattleAssets& Loaded();

  std::map<std::string, TemplatePtr> unitObject_;
  std::map<std::string, TemplatePtr> missileObject_;
  std::map<std::string, TemplatePtr> effectObject_;
  std::vector<SpritePtr> stageBgImage_;
  std::map<std::string, SoundPtr> unitSound_;
  std::map<std::string, PicturePtr> generalTexture;
  TemplatePtr stageBgMngOb_;
};

// Replaces the loaded set by the archives that the current battle set-up needs. A failure is
// logged, and then onFailed runs in place of onLoaded.
void LoadBattleAssets(std::function<void()> onLoaded, std::function<void()> onFailed = {});
