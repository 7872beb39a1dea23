// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/map_index.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"

// Finds a stage's area, five stages to each and held within the map: stage 5 gives area 0, stage 6
// area 1.
MapIndex::MapIndex(int stage, bool center)
    : stageIndex(stage),
      isCenter(center),
      area(std::max(0,
                    std::min((stage - 1) / kStagePerArea, ScCommValuse::Get().lastMapArea_ - 1))) {}

// Strictly less, so area 0 counts as cleared from current stage 6.
bool MapIndex::isCleared() const {
  return kStagePerArea * (area + 1) < UserInfoManager::Instance().CurrentStage;
}
