// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class Animator;
class UITexture;

// One unit's picture in the combine animation.
class CombineAnimationCharaUtil : public Component {
 public:
  void SetData(int unitId);
};

// Plays the material combine's animation, to its own music, and then opens the result.
class CombineAnimationController : public Component {
 public:
  // A copy of the target among the materials makes it a big success.
  void SetCombineUnitIdList(int mainUnitId, const std::vector<int>& unitList);
  void ShowPanel();
  void OnSkip();
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaySuccessSound();
  void InvokeResultPanel();

  Ref<CombineAnimationCharaUtil> mainUnit;
  std::vector<Ref<CombineAnimationCharaUtil>> combineMaterialSlotList;
  Ref<Animator> targetAnimator;
  Ref<SceneObject> successBig;
  Ref<SceneObject> successSmall;
  Ref<UITexture> successUITexture;
  PicturePtr successBigTex;
  PicturePtr successSmallTex;
  bool bSuccessBig = false;
};
