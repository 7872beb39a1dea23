// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/stages_map_manager.h"

#include <numeric>

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/tween/tween_path.h"
#include "startup/map/map_manager.h"
#include "startup/map/map_paths.h"
#include "startup/map/photo_frame_manager.h"
#include "startup/map/stage_icon_controller.h"

// Lays out the stage icons once and then answers questions about where a stage lies. Start takes
// the number of stages in each world, and Update waits, frame by frame, until the map has loaded;
// it then adds up the stages, creates the icons and last the photo frames. The lookups depend on
// the icons being created in stage order, as they find an icon by its child index. Before that,
// they find no icon.
void StagesMapManager::Start() {
  stagesPerWorld = MapPaths::StagesPerWorld();
  CLog::Log(fmt::format("STAGE : {}", UserInfoManager::Instance().CurrentStage));
}

void StagesMapManager::Update() {
  if (bCreateComlete || !MapManager::Instance().IsMapLoadComplete()) return;
  // Set before the work starts, so the icons are created only once.
  bCreateComlete = true;
  SetNumStages();
  InitStagesMap();
}

void StagesMapManager::SetNumStages() {
  numStages_ = std::reduce(stagesPerWorld.begin(), stagesPerWorld.end());
}

void StagesMapManager::InitStagesMap() {
  CreateStagesMap();
  photoFrameManager_->CreatePhotoFrames();
}

void StagesMapManager::CreateStagesMap() {
  // The stage number runs on across worlds while the place starts again at 1. In a world of 4 the
  // places are 0.25, 0.5, 0.75 and 1, so the last stage stands at the road's end.
  int stage = 1;
  for (int world = 1; world <= std::ssize(stagesPerWorld); ++world) {
    const int count = stagesPerWorld[world - 1];
    for (int place = 1; place <= count; ++place, ++stage) {
      AddStage(world, static_cast<float>(place) / static_cast<float>(count), stage,
               StageStateMaster::GetStageState(stage, kDifficulty));
      if (stage >= ScCommValuse::Get().lastStage_) return;
    }
  }
}

void StagesMapManager::AddStage(int worldId, float percentagePath, int idStage,
                                StageStateMaster::State stagestage) {
  InstantiateAt(StagePrefab, GetPositionPathStage(worldId, percentagePath), Owner())
      ->Get<StageIconController>()
      ->InitButton(idStage, stagestage, UserInfoManager::Instance().CurrentStage >= idStage);
}

Vec3 StagesMapManager::GetPositionPathStage(int worldId, float percentagePath) {
  return PointOnPath(MapPaths::Nodes(worldId), percentagePath);
}

Ref<StageIconController> StagesMapManager::GetStageMap(int stageId) const {
  if (stageId < 1 || stageId > Owner().ChildCount()) return {};
  return Owner().Child(stageId - 1)->Get<StageIconController>();
}

Vec3 StagesMapManager::GetPositionStage(int stageId) const {
  if (stageId > ScCommValuse::Get().lastStage_) return Vec3(0);
  // A stage past the table's total but within lastStage_ gets the position of the last icon in the
  // table.
  if (const auto icon = GetStageMap(std::min(stageId, numStages_))) return icon->Owner().Position();
  CLog::Error("Stage id not found");
  return Vec3(0);
}

int StagesMapManager::SearchWorld(int stageId) const {
  int lastStage = 0;
  for (int index = 0; index < std::ssize(stagesPerWorld); ++index) {
    lastStage += stagesPerWorld[index];
    // With worlds of 10 and 15 stages, stage 10 is in world 1 and stage 11 in world 2.
    if (lastStage >= stageId) return index + 1;
  }
  CLog::Error("World not found");
  return 0;
}

int StagesMapManager::GetIndexWorldStarts(int indexWorld) const {
  if (indexWorld < 0 || indexWorld >= std::ssize(stagesPerWorld)) {
    CLog::Error("World Start Index not found");
    return -1;
  }
  return std::reduce(stagesPerWorld.begin(), stagesPerWorld.begin() + indexWorld);
}

float StagesMapManager::GetPercentagePath(int worldId, int stageId) const {
  if (!GetStageMap(stageId) || SearchWorld(stageId) != worldId) return 0;
  // With worlds of 10 and 15, stage 13 of world 2 has 10 stages before it, so its place is 3 and
  // the result 3 / 15 = 0.2, the same share CreateStagesMap used. The check above also keeps
  // worldId - 1 within the table.
  const int place = stageId - GetIndexWorldStarts(worldId - 1);
  return static_cast<float>(place) / static_cast<float>(stagesPerWorld[worldId - 1]);
}

void StagesMapManager::Bind(Binder& bind) {
  BIND_FIELD(StagePrefab);
  BIND_FIELD(photoFrameManager_);
}

REGISTER_COMPONENT(StagesMapManager);
