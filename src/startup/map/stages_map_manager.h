// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/catalogue/stage_state_master.h"
#include "platform/engine/singleton.h"

class PhotoFrameManager;
class StageIconController;

// Places an icon for every stage along the areas' roads, once the pictures are in. The icon of
// stage k is child k - 1 of its object. Stages and worlds count from 1.
class StagesMapManager : public Singleton<StagesMapManager> {
 public:
  // The map shows each stage as it is at the lowest difficulty.
  static constexpr int kDifficulty = 1;

  bool bCreateComplete() const { return bCreateComlete; }
  void SetNumStages();
  void InitStagesMap();
  void CreateStagesMap();
  void AddStage(int worldId, float percentagePath, int idStage, StageStateMaster::State stagestage);
  static Vec3 GetPositionPathStage(int worldId, float percentagePath);

  Ref<StageIconController> GetStageMap(int stageId) const;
  Vec3 GetPositionStage(int stageId) const;
  // 0 for a stage beyond the last world.
  int SearchWorld(int stageId) const;
  // The stages before the world of this index, which counts from 0; -1 for a bad index.
  int GetIndexWorldStarts(int indexWorld) const;
  // 0 for a stage of another world.
  float GetPercentagePath(int worldId, int stageId) const;
  int CheckNumStage(int stage) const { return std::max(1, std::min(stage, numStages_)); }
  int GetNumStages() const { return numStages_; }

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;

  TemplatePtr StagePrefab;
  Ref<PhotoFrameManager> photoFrameManager_;
  std::vector<int> stagesPerWorld;
  int numStages_ = 0;
  bool bCreateComlete = false;
};
