// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/stage_state_master.h"

#include "platform/engine/engine.h"

namespace {

struct StageInfo {
  std::string placeName_;
  StageStateMaster::State state_ = StageStateMaster::State::NONE;
  int playerlevel_ = 0;
};

struct StageCatalogue {
  // By stage and difficulty: the first entry of each stays, which is all that a look-up of the list
  // in the order added would find.
  std::map<std::pair<int, int>, StageInfo> stageInfoList_;
  int currentAreaIndex = 0;
  std::vector<TemplatePtr> stageMapPathArry_;
};

StageCatalogue& Catalogue() {
  return PerRun<StageCatalogue>();
}

StageInfo InfoOf(int stage, int difficulty) {
  const auto& list = Catalogue().stageInfoList_;
  const auto entry = list.find({stage, difficulty});
  return entry == list.end() ? StageInfo() : entry->second;
}

}  // namespace

void StageStateMaster::Init() {
  Catalogue().stageInfoList_.clear();
}

void StageStateMaster::AddStageInfo(int stage, int diffculty, std::string placeName, int state,
                                    int playerLevel) {
  Catalogue().stageInfoList_.insert(
      {{stage, diffculty}, {std::move(placeName), static_cast<State>(state), playerLevel}});
}

std::string StageStateMaster::GetStagePlaceName(int stage, int diffculty) {
  return InfoOf(stage, diffculty).placeName_;
}

StageStateMaster::State StageStateMaster::GetStageState(int stage, int diffculty) {
  return InfoOf(stage, diffculty).state_;
}

int StageStateMaster::GetStagePlayerLevel(int stage, int diffculty) {
  return InfoOf(stage, diffculty).playerlevel_;
}

int StageStateMaster::GetCurrentAreaIndex() {
  return Catalogue().currentAreaIndex;
}

void StageStateMaster::SetCurrentAreaIndex(int index) {
  Catalogue().currentAreaIndex = index;
}

const std::vector<TemplatePtr>& StageStateMaster::GetMapPath() {
  return Catalogue().stageMapPathArry_;
}

void StageStateMaster::SetMapPath(std::vector<TemplatePtr> paths) {
  Catalogue().stageMapPathArry_ = std::move(paths);
}
