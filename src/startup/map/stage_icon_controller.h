// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/catalogue/stage_state_master.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class Animator;
class QuarnSpriteNumberUtil;
class SpriteRenderer;

// One stage on the world map. A tap on an unlocked one leads to its battle lobby.
class StageIconController : public Component {
 public:
  void InitButton(int id, StageStateMaster::State state, bool unlocked);
  void SetStageState(StageStateMaster::State state);
  void SetAlphaNormal(float alpha);
  void SetAlphaBoss(float alpha);
  void PlayCompleteStageEffect();
  void ActionsToDo();
  void Bind(Binder& bind) override;

 private:
  void ShowClearGrade();
  void OnMouseDown();
  void OnMouseDrag();
  void OnMouseUpAsButton();

  int idStage_ = 0;
  bool isUnLocked_ = false;
  std::vector<SpritePtr> spriteReference_;  // unlocked, locked, current; then the same for a boss
  Ref<SpriteRenderer> spriteRender_;
  Ref<Animator> animator;
  Vec2 touchPos_{0};
  bool bTouchMove_ = false;
  Ref<QuarnSpriteNumberUtil> stagenumberUtil;
  Ref<SpriteRenderer> normalLight;
  Ref<SpriteRenderer> bossLight;
};
