// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/stage_icon_controller.h"

#include "battle/stage/camera_controller.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/input.h"
#include "platform/render/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "startup/map/sprite_numbers.h"

namespace {

// Sets up a stage's look on the map and turns a tap on it into a scene change. InitButton stores
// the id and the lock first, because the clear marks, the sprite and the number are all worked out
// from them. The press, drag and release handlers share touchPos_ and bTouchMove_ to tell a tap
// from a drag of the map, and only a tap reaches ActionsToDo. The values of Look are offsets into
// spriteReference_, so their order must match the order of the bound sprites.
enum Look { kUnlocked, kLocked, kCurrent, kLooksOfAKind };

constexpr float kDimmestGlow = 0.3f;
constexpr float kPulseSpeed = 4;
constexpr int kTapSlackPixels = 20;

}  // namespace

void StageIconController::InitButton(int id, StageStateMaster::State state, bool unlocked) {
  idStage_ = id;
  isUnLocked_ = unlocked;
  // Both lights go off before SetStageState, which turns one back on for the current stage only.
  normalLight->Owner().SetActive(false);
  bossLight->Owner().SetActive(false);
  Owner().SetName(fmt::format("stage{}", id));
  ShowClearGrade();
  SetStageState(state);
}

void StageIconController::ShowClearGrade() {
  const int grade = static_cast<int>(UserInfoManager::Instance().GetStageClearInfo(idStage_));
  for (const Ref<SceneObject>& mark : Owner().FindChild("clear_grade")->Children()) {
    // The grade is used as a count: grade 2 shows the marks at sibling index 0 and 1 and hides the
    // rest.
    mark->SetActive(mark->SiblingIndex() < grade);
  }
}

void StageIconController::SetStageState(StageStateMaster::State state) {
  if (state == StageStateMaster::State::NONE) return;
  const bool isBoss = state == StageStateMaster::State::BOSS;
  const bool isCurrent = idStage_ == UserInfoManager::Instance().CurrentStage;
  // Being current outranks the lock. A boss uses the second set of three, so a locked boss takes
  // sprite 1 + 3 = 4.
  const int look = isCurrent ? kCurrent : isUnLocked_ ? kUnlocked : kLocked;
  spriteRender_->sprite = spriteReference_.at(look + (isBoss ? kLooksOfAKind : 0));
  // InitNumber adds digits without removing old ones, so a second call for the same icon would
  // draw the number twice.
  if (!isBoss && isUnLocked_) stagenumberUtil->InitNumber(idStage_, "Background", 1);
  if (!isCurrent) return;

  (isBoss ? bossLight : normalLight)->Owner().SetActive(true);
  const auto glow = WhileAlive(isBoss ? &StageIconController::SetAlphaBoss
                                      : &StageIconController::SetAlphaNormal);
  Tween::ValueTo(Owner(), 1, kDimmestGlow, glow, {.speed = kPulseSpeed, .pingPong = true});
}

void StageIconController::SetAlphaNormal(float alpha) {
  normalLight->color = {1, 1, 1, alpha};
}

void StageIconController::SetAlphaBoss(float alpha) {
  bossLight->color = {1, 1, 1, alpha};
}

void StageIconController::PlayCompleteStageEffect() {
  animator->Play("clearStage");
}

void StageIconController::OnMouseDown() {
  touchPos_ = Input::PointerPosition();
  bTouchMove_ = false;
}

void StageIconController::OnMouseDrag() {
  const Vec2 way = Input::PointerPosition() - touchPos_;
  // Each axis is cut to whole pixels before the sum: a move of 12.9 by 8.9 counts as 20 and is
  // still a tap. Once set, the flag stays until the next press, so dragging away and back is no
  // tap.
  if (static_cast<int>(std::abs(way.x)) + static_cast<int>(std::abs(way.y)) > kTapSlackPixels)
    bTouchMove_ = true;
}

void StageIconController::OnMouseUpAsButton() {
  if (!bTouchMove_) ActionsToDo();
}

// Only a press that also reached the map's touch panel counts.
void StageIconController::ActionsToDo() {
  if (!CameraController::OfScene().stopForceMovement_) return;
  if (!isUnLocked_) return SoundManager::Instance().PlayEffect(SoundManager::STAGE_ERROR);

  SceneManager::Instance().prevStage_ = idStage_;
  animator->Play("touchStage");
  GlobalSceneDataManager& shared = GlobalSceneDataManager::Instance();
  // The choice is stored before the load is requested, so that the next scene cannot start with
  // the previous one.
  shared.selectStage = idStage_;
  shared.currentBattleType = Define::BattleType::STAGE;
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOBBY_SCENE);
  SoundManager::Instance().PlayEffect(SoundManager::STAGE_PUSH);
}

void StageIconController::Bind(Binder& bind) {
  BIND_FIELD(spriteReference_);
  BIND_FIELD(spriteRender_);
  BIND_FIELD(animator);
  BIND_FIELD(stagenumberUtil);
  BIND_FIELD(normalLight);
  BIND_FIELD(bossLight);
  BIND_METHOD(OnMouseDown);
  BIND_METHOD(OnMouseDrag);
  BIND_METHOD(OnMouseUpAsButton);
}

REGISTER_COMPONENT(StageIconController);
