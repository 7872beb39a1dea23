// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/combine_animation_controller.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/sound_manager.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_tween.h"
#include "units/combine/combine_unit_main_panel.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/power_up/combine_result_panel.h"

namespace {

// Plays the combine animation and hands over to the result panel. SetCombineUnitIdList prepares
// the pictures and the kind of success, ShowPanel starts the animator and a timer, and either that
// timer or OnSkip opens the result. The result compares the main panel's backup with the
// inventory's present record, so the backup has to be taken before the profile is updated.
constexpr float kAnimationSeconds = 6;
constexpr float kSkipSpeed = 10;

}  // namespace

void CombineAnimationCharaUtil::SetData(int unitId) {
  Owner().SetActive(true);
  // The x scale is used for all axes, which keeps the picture's proportions.
  Owner().SetLocalScale(Vec3(Owner().LocalScale().x));
  Owner().GetOrAdd<CharacterIconHelper>()->SetBodyTexture(UnitPhoto::GetUnitBodyPhoto(unitId));
}

void CombineAnimationController::SetCombineUnitIdList(int mainUnitId,
                                                      const std::vector<int>& unitList) {
  // For target 7, materials 3, 7 and 9 make a big success, while 3 and 9 make a small one.
  bSuccessBig = std::ranges::count(unitList, mainUnitId) > 0;
  successBig->SetActive(bSuccessBig);
  successSmall->SetActive(!bSuccessBig);
  successUITexture->picture = bSuccessBig ? successBigTex : successSmallTex;
  successUITexture->MakePixelPerfect();

  mainUnit->SetData(mainUnitId);
  // All slots are hidden first, since an earlier run may have used more of them; SetData shows
  // again the ones needed now.
  for (const auto& picture : combineMaterialSlotList) picture->Owner().SetActive(false);
  // More materials than slots makes at() throw.
  for (size_t i = 0; i < unitList.size(); ++i) combineMaterialSlotList.at(i)->SetData(unitList[i]);
}

void CombineAnimationController::ShowPanel() {
  Owner().SetActive(true);
  Get<TweenAlpha>()->Restart();
  // Resets the speed that an earlier skip left at 10.
  targetAnimator->speed = 1;
  targetAnimator->Play("Kyouka_Anim");
  CallAfter(kAnimationSeconds, "InvokeResultPanel", [this] { InvokeResultPanel(); });
}

void CombineAnimationController::OnSkip() {
  // Otherwise the pending timer would open the result a second time.
  CancelTimedCalls();
  // The animation is not stopped; it runs on at ten times its speed while the result opens.
  targetAnimator->speed = kSkipSpeed;
  InvokeResultPanel();
}

void CombineAnimationController::InvokeResultPanel() {
  const CombineUnitSceneManager& scene = CombineUnitSceneManager::Instance();
  const UnitDataPtr& before = scene.mainPanel->GetBeforeCombinePlayerUnitData();
  scene.combineResultPanel->ShowPanel(
      before, UserInfoManager::Instance().GetMyInventoryUnit(before->UniqueID));
}

void CombineAnimationController::PlaySuccessSound() {
  SoundManager::Instance().PlayEffect(bSuccessBig ? SoundManager::SUCCESS_BIG
                                                  : SoundManager::SUCCESS);
}

void CombineAnimationController::OnEnable() {
  SoundManager::Instance().PlayAssetbundleBGM(SoundManager::KYOUKA);
}

void CombineAnimationController::OnDisable() {
  // Existing() may give nothing, and then the change of music is left out.
  if (const auto sound = SoundManager::Existing()) sound->PlayAssetbundleBGM(SoundManager::LOBBY);
}

void CombineAnimationController::Bind(Binder& bind) {
  BIND_FIELD(mainUnit);
  BIND_FIELD(combineMaterialSlotList);
  BIND_FIELD(targetAnimator);
  BIND_FIELD(successBig);
  BIND_FIELD(successSmall);
  BIND_FIELD(successUITexture);
  BIND_FIELD(successBigTex);
  BIND_FIELD(successSmallTex);
  BIND_METHOD(OnSkip);
  BIND_METHOD(PlaySuccessSound);
}

REGISTER_COMPONENT(CombineAnimationCharaUtil);
REGISTER_COMPONENT(CombineAnimationController);
