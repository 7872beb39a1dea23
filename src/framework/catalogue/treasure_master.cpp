// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/treasure_master.h"

#include "network/models/table.h"
#include "platform/engine/engine.h"

namespace {

using Treasure = TreasureMaster::TreasureInfo;
using Piece = TreasureMaster::SmallTreasureInfo;
using Position = TreasureMaster::TreasurePositionInfo;

struct TreasureCatalogue {
  std::vector<Treasure> treasureInfoList_;
  std::vector<Piece> smallTreasureInfoList_;
  std::vector<Position> treasurePositionInfoList_;
};

TreasureCatalogue& Catalogue() {
  return PerRun<TreasureCatalogue>();
}

const Treasure* InArea(int areaId, int difficulty) {
  for (const Treasure& treasure : Catalogue().treasureInfoList_) {
    if (treasure.area_ == areaId && static_cast<int>(treasure.difficulty_) == difficulty) {
      return &treasure;
    }
  }
  return nullptr;
}

bool HasAll(std::span<const int> pieces, const std::vector<int>& owned) {
  return std::ranges::all_of(pieces, [&](int piece) { return std::ranges::count(owned, piece); });
}

}  // namespace

void TreasureMaster::Init() {
  Catalogue() = {};
}

void TreasureMaster::AddTreasureMaster(TreasureInfo treasure) {
  if (!GetTreasureInfo(treasure.id_)) Catalogue().treasureInfoList_.push_back(std::move(treasure));
}

void TreasureMaster::AddSmallTreasure(SmallTreasureInfo treasure) {
  if (GetSmallTreasureInfo(treasure.id_)) return;
  Catalogue().smallTreasureInfoList_.push_back(std::move(treasure));
}

void TreasureMaster::AddTreasurePosition(int treasureSmallId, int difficulty, int getStageId) {
  auto& positions = Catalogue().treasurePositionInfoList_;
  if (Position* known = FindRow(positions, &Position::treasureSmallId_, treasureSmallId)) {
    return known->getStageList_.push_back(getStageId);
  }
  positions.push_back({treasureSmallId, Define::BattleDifficulty{difficulty}, {getStageId}});
}

const Treasure* TreasureMaster::GetTreasureInfo(int bigTreasureId) {
  return FindRow(Catalogue().treasureInfoList_, &Treasure::id_, bigTreasureId);
}

const Piece* TreasureMaster::GetSmallTreasureInfo(int smallTeasureId) {
  return FindRow(Catalogue().smallTreasureInfoList_, &Piece::id_, smallTeasureId);
}

const Position* TreasureMaster::GetTreasurePosition(int smallTeasureId) {
  return FindRow(Catalogue().treasurePositionInfoList_, &Position::treasureSmallId_,
                 smallTeasureId);
}

int TreasureMaster::TotalTreasureAreaCount() {
  std::set<int> areas;
  for (const Treasure& treasure : Catalogue().treasureInfoList_) areas.insert(treasure.area_);
  return static_cast<int>(areas.size());
}

int TreasureMaster::GetInAreaBigTreasure(int areaId, int difficulty) {
  const Treasure* treasure = InArea(areaId, difficulty);
  return treasure ? treasure->id_ : 0;
}

std::vector<int> TreasureMaster::GetInAreaSmallTreasure(int areaId, int difficulty) {
  const Treasure* treasure = InArea(areaId, difficulty);
  if (!treasure) return {};
  return {treasure->smallTreasureId_.begin(), treasure->smallTreasureId_.end()};
}

float TreasureMaster::GetTreasureFuncValuse(int areaId, int difficulty) {
  const Treasure* treasure = InArea(areaId, difficulty);
  return treasure ? static_cast<float>(treasure->value_) : 0;
}

bool TreasureMaster::IsCollectComplete(int bigtreasureIndex,
                                       const std::vector<int>& haveSmallTreasureList) {
  const Treasure* treasure = GetTreasureInfo(bigtreasureIndex);
  return treasure && HasAll(treasure->smallTreasureId_, haveSmallTreasureList);
}

float TreasureMaster::GetFuncMaxValuse(Define::TreasureFuncType funcId) {
  int sum = 0;
  for (const Treasure& treasure : Catalogue().treasureInfoList_) {
    if (treasure.func_ == funcId) sum += treasure.value_;
  }
  return static_cast<float>(sum);
}

float TreasureMaster::GetFuncValuse(Define::TreasureFuncType funcId,
                                    const std::vector<int>& haveSmallTreasureList) {
  int sum = 0;
  for (const Treasure& treasure : Catalogue().treasureInfoList_) {
    const auto& slots = treasure.smallTreasureId_;
    const std::span pieces(slots.begin(), std::ranges::find(slots, 0));
    const bool complete = !pieces.empty() && HasAll(pieces, haveSmallTreasureList);
    if (treasure.func_ == funcId && complete) sum += treasure.value_;
  }
  return static_cast<float>(sum);
}
