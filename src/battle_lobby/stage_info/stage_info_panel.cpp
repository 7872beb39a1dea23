// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/stage_info/stage_info_panel.h"

#include "framework/catalogue/stage_state_master.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/stage_records.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "rules/content/stage_function.h"
#include "units/panels/rarity_frames.h"

namespace {

// Shows which units a stage may give and, in the popup, the player level that a locked difficulty
// needs. RequestStageReward asks the server for the chosen stage's rewards and hands the answer to
// InitRewardItemGrid, which builds one StageRewardItemUI for each row. The popup inherits that
// path and differs in its label and in asking by itself at the start. A unit's rarity decides both
// its place in the grid and its frame.
int RarityOf(int unitId) {
  return UnitInfoManager::Instance().RequireUnitInfo(unitId).rare;
}

int ChosenStage() {
  return GlobalSceneDataManager::Instance().selectStage;
}

}  // namespace

void StageRewardItemUI::InitItem(int rewardUnitId) {
  const int rare = RarityOf(rewardUnitId);
  uiTexture_->picture = UnitPhoto::GetProfilePhoto(rewardUnitId);
  rareOb_->InitGrade(rare);
  // The frame is not a bound field: the item's template must have a child named "Sprite" that
  // carries a UISprite.
  SetRarityFrame(*Owner().FindChild("Sprite")->Get<UISprite>(), "09_frame_{0}", rare, FrameRule::A);
}

void StageRewardItemUI::Bind(Binder& bind) {
  BIND_FIELD(uiTexture_);
  BIND_FIELD(rareOb_);
}

void StageInfoPanel::Start() {
  stageIndexLabel->SetText(std::to_string(ChosenStage()));
}

void StageInfoPanel::RequestStageReward(Define::BattleDifficulty difficultyStage) {
  APIStageRewardReq request;
  request.stage_id = ChosenStage();
  request.difficulty = static_cast<int>(difficultyStage);
  // The callback uses this panel, which may be gone when the answer comes, hence WhileAlive. A
  // failed request leaves the grid as it was.
  NetworkProcesser::Request<APIStageRewardRes>(APICommand::STAGE_REWARD, request,
                                               StageFunction::stage_reward)
      .Then(WhileAlive([this](const auto& rewards) {
        if (rewards) InitRewardItemGrid(rewards->field);
      }));
}

void StageInfoPanel::InitRewardItemGrid(const std::vector<rows::RewardId>& rewardUnitList) {
  // The grid is bound as optional, so a panel without one shows its label only.
  if (!rewardGrid_) return;
  std::vector<int> unitIds;
  for (const rows::RewardId& row : rewardUnitList) unitIds.push_back(row.reward_id);
  // Units of equal rarity keep the server's order: rarities 3, 5, 3 become 5 and then the two 3s
  // as they came.
  std::ranges::stable_sort(unitIds, std::greater(), RarityOf);

  SceneObject& grid = rewardGrid_->Owner();
  // Clears the units of the difficulty shown before, which would otherwise stay beside the new
  // ones.
  grid.DestroyChildren();
  for (const int id : unitIds)
    Instantiate(rewardItemPrefab_, &grid)->Get<StageRewardItemUI>()->InitItem(id);
  // Laid out once all the items exist, and only then is the scroll view put back.
  rewardGrid_->Reposition();
  if (const auto view = grid.GetInParents<UIScrollView>()) view->ResetPosition();
}

void StageInfoPanel::Bind(Binder& bind) {
  BIND_OPTIONAL(rewardGrid_);
  BIND_FIELD(rewardItemPrefab_);
  BIND_FIELD(stageIndexLabel);
}

// Replaces the panel's own Start, so the label tells the level needed and not the stage's number.
// NORMAL keeps the label as it is and asks for nothing.
void StageInfoPopup::Start() {
  if (difficulty == BattleDifficulty::NORMAL) return;
  // Translated by name and not by a cast, because the popup's enum counts from zero: its HARD is
  // 1.
  const auto locked = difficulty == BattleDifficulty::HARD ? Define::BattleDifficulty::HARD
                                                           : Define::BattleDifficulty::VERY_HARD;
  const int level = StageStateMaster::GetStagePlayerLevel(ChosenStage(), static_cast<int>(locked));
  stageIndexLabel->SetText(FormatText("ユーザーLv{0}以上", level));
  RequestStageReward(locked);
}

void StageInfoPopup::Bind(Binder& bind) {
  StageInfoPanel::Bind(bind);
  BIND_FIELD(difficulty);
}

REGISTER_COMPONENT(StageRewardItemUI);
REGISTER_COMPONENT(StageInfoPanel);
REGISTER_COMPONENT(StageInfoPopup);
