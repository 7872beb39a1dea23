// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "network/shared/define_enums.h"

// The treasures, where their pieces are found and what a complete one gives. The first record of an
// id wins, and a look-up that finds nothing gives null or 0.
struct TreasureMaster {
  struct TreasureInfo {
    int id_ = 0;
    int area_ = 0;
    std::string name_;
    Define::TreasureFuncType func_{};
    Define::BattleDifficulty difficulty_{};
    int value_ = 0;
    std::array<int, 5> smallTreasureId_{};  // unused slots hold 0
    std::string desc_;
  };
  struct SmallTreasureInfo {
    int id_ = 0;
    std::string name_;
  };
  struct TreasurePositionInfo {
    int treasureSmallId_ = 0;
    Define::BattleDifficulty difficulty_{};
    std::vector<int> getStageList_;
  };

  static void Init();
  static void AddTreasureMaster(TreasureInfo treasure);
  static void AddSmallTreasure(SmallTreasureInfo treasure);
  static void AddTreasurePosition(int treasureSmallId, int difficulty, int getStageId);

  static const TreasureInfo* GetTreasureInfo(int bigTreasureId);
  static const SmallTreasureInfo* GetSmallTreasureInfo(int smallTeasureId);
  static const TreasurePositionInfo* GetTreasurePosition(int smallTeasureId);

  static int TotalTreasureAreaCount();
  static int GetInAreaBigTreasure(int areaId, int difficulty);
  // All five slots, or none.
  static std::vector<int> GetInAreaSmallTreasure(int areaId, int difficulty);
  static float GetTreasureFuncValuse(int areaId, int difficulty);

  // An unused slot counts as a piece here.
  static bool IsCollectComplete(int bigtreasureIndex,
                                const std::vector<int>& haveSmallTreasureList);
  static float GetFuncMaxValuse(Define::TreasureFuncType funcId);
  static float GetFuncValuse(Define::TreasureFuncType funcId,
                             const std::vector<int>& haveSmallTreasureList);
};
