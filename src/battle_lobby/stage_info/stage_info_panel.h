// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "network/shared/define.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class RareGradeObject;
class UIGrid;
class UILabel;
class UITexture;
namespace rows {
struct RewardId;
}

// One unit that a stage may give.
class StageRewardItemUI : public Component {
 public:
  void InitItem(int rewardUnitId);

  void Bind(Binder& bind) override;

 private:
  Ref<UITexture> uiTexture_;
  Ref<RareGradeObject> rareOb_;
};

// The chosen stage's number and the units that it may give, the rarest first.
class StageInfoPanel : public Component {
 public:
  void RequestStageReward(Define::BattleDifficulty difficultyStage);
  void InitRewardItemGrid(const std::vector<rows::RewardId>& rewardUnitList);

  void Bind(Binder& bind) override;

 protected:
  Ref<UILabel> stageIndexLabel;

 private:
  void Start() override;

  Ref<UIGrid> rewardGrid_;
  TemplatePtr rewardItemPrefab_;
};

// Says what a locked difficulty asks for and what it may give.
class StageInfoPopup : public StageInfoPanel {
 public:
  enum class BattleDifficulty { NORMAL, HARD, VERY_HARD };
  BOOST_DESCRIBE_NESTED_ENUM(BattleDifficulty, NORMAL, HARD, VERY_HARD)

  void InitRewardUnitGrid(const std::vector<rows::RewardId>& rewardUnitList) {
    InitRewardItemGrid(rewardUnitList);
  }

  void Bind(Binder& bind) override;

 private:
  void Start() override;

  BattleDifficulty difficulty = BattleDifficulty::NORMAL;
};
