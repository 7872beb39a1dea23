// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/engine/asset.h"

// The stages at each difficulty, and the world map's paths.
struct StageStateMaster {
  enum class State { NONE, NORMAL, BOSS };

  static void Init();
  static void AddStageInfo(int stage, int diffculty, std::string placeName, int state,
                           int playerLevel);

  // An unknown stage has an empty name, no state and level 0.
  static std::string GetStagePlaceName(int stage, int diffculty);
  static State GetStageState(int stage, int diffculty);
  static int GetStagePlayerLevel(int stage, int diffculty);

  static int GetCurrentAreaIndex();
  static void SetCurrentAreaIndex(int index);
  // One template an area.
  static const std::vector<TemplatePtr>& GetMapPath();
  static void SetMapPath(std::vector<TemplatePtr> paths);
};
