// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_result_main_panel.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "network/shared/template_text.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/physics/physics_body.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_texture.h"
#include "units/gacha/gacha_result_unit_detail_panel.h"

namespace {

// Plays the reveal of the units waiting in the scene data's gashapongUnitList and empties that
// list card by card. Start looks at the first unit, and after a delay InvokeStart runs the
// animation and takes that unit off the list. From then on currentState decides what OnTouchScreen
// does, whether a tap or Update calls it: skip the animation, show the next card, or leave for the
// previous scene.
constexpr float kStartDelay = 0.5f;
constexpr float kTouchDelay = 0.5f;
constexpr float kFirstCardAt = 0.75f;  // of the animation
constexpr float kSkipSpeed = 99;
constexpr Vec3 kGravity{0, -60, 0};

std::vector<UnitDataPtr>& WaitingUnits() {
  return GlobalSceneDataManager::Instance().gashapongUnitList;
}

UnitDataPtr TakeWaitingUnit() {
  // On an empty list at() throws, so the callers make sure beforehand that a unit is waiting.
  const UnitDataPtr unit = WaitingUnits().at(0);
  WaitingUnits().erase(WaitingUnits().begin());
  return unit;
}

}  // namespace

void GachaResultMainPanel::Start() {
  touchScrCol->SetEnabled(false);
  gachaAnimation->Owner().SetActive(false);
  gachaAnimationOneShot->Owner().SetActive(false);
  if (WaitingUnits().empty()) return Leave();

  // Only looked at, not taken: GachaAnimationStart still has to count this unit and show its mark.
  gachaGetUnitData = WaitingUnits().front();
  ShowBodies();
  CallAfter(kStartDelay, "InvokeStart", [this] { InvokeStart(); });
  SoundManager::Instance().PlayAssetbundleBGM(SoundManager::GACHA);
}

void GachaResultMainPanel::OnEnable() {
  // Gravity is shared by the whole physics world, so OnDestroy has to put the normal value back.
  Physics::SetGravity(kGravity);
}

void GachaResultMainPanel::OnDestroy() {
  Physics::SetGravity(Physics::kNormalGravity);
}

void GachaResultMainPanel::InvokeStart() {
  // Must come before the unit is taken. With two units drawn, taking one first would leave a size
  // of 1 and pick the one-shot animation.
  GachaAnimationStart();
  TakeWaitingUnit();
}

void GachaResultMainPanel::GachaAnimationStart() {
  if (WaitingUnits().size() > 1) {
    ShowRarityMarks();
    gachaAnimation->Owner().SetActive(true);
    gachaAnimation->Play("GachaNormal_");
  } else {
    rarerityTextureOneShot->picture = MarkOf(*gachaGetUnitData);
    gachaAnimationOneShot->Owner().SetActive(true);
  }
  CallAfter(kTouchDelay, "TurnOnTouchCollider", [this] { TurnOnTouchCollider(); });
  currentState = GACHASTATE::GACHA_ANI_ING;
}

void GachaResultMainPanel::ShowRarityMarks() {
  const std::vector<UnitDataPtr>& units = WaitingUnits();
  for (size_t i = 0; i < rarerityTexture.size(); ++i) {
    // The parent is switched, not just the picture, so that an unused mark's glow goes too. With 3
    // units, marks 0 to 2 show and the rest are hidden.
    rarerityTexture[i]->Owner().Parent()->SetActive(i < units.size());
    if (i < units.size()) rarerityTexture[i]->picture = MarkOf(*units[i]);
  }
}

const PicturePtr& GachaResultMainPanel::MarkOf(const PlayerUnitData& unit) const {
  const int rare = UnitInfoManager::Instance().RequireUnitInfo(unit.UnitId).rare;
  return rare == TemplateText::UNIT_RARE_MAX ? rareStar : normalStar;
}

void GachaResultMainPanel::TurnOnTouchCollider() {
  touchScrCol->SetEnabled(true);
}

void GachaResultMainPanel::Update() {
  // Start switched off the object of gachaAnimation and a lone unit never turns it on, so this
  // opens the first card by itself only for several units.
  if (currentState != GACHASTATE::GACHA_ANI_ING || !gachaAnimation->IsActiveAndEnabled()) return;
  if (gachaAnimation->NormalizedTime() < kFirstCardAt) return;
  // Set before the call, or OnTouchScreen would take the skip branch instead of showing the card.
  currentState = GACHASTATE::GACHA_ANI_END;
  OnTouchScreen();
}

void GachaResultMainPanel::OnTouchScreen() {
  if (bSceneMove) return;
  switch (currentState) {
    case GACHASTATE::WAIT:
      return GachaAnimationStart();
    case GACHASTATE::GACHA_ANI_ING:
      return GachaAnimationSkip();
    case GACHASTATE::GACHA_ANI_END:
    case GACHASTATE::GACHA_UNIT_SHOW_CONT:
      return ShowUnitInfo();
    case GACHASTATE::GACHA_UNIT_SHOW_END:
      return Leave();
  }
}

void GachaResultMainPanel::GachaAnimationSkip() {
  CancelTimedCalls();
  gachaAnimation->speed = kSkipSpeed;
  gachaAnimationOneShot->speed = kSkipSpeed;
  // The same tap that speeds the animation up also opens the first card, since the call below now
  // finds the end state.
  currentState = GACHASTATE::GACHA_ANI_END;
  OnTouchScreen();
}

void GachaResultMainPanel::ShowBodies() {
  unitTexture->SetBodyTexture(gachaGetUnitData->UnitId);
  unitTextureOneShot->SetBodyTexture(gachaGetUnitData->UnitId);
}

// Shows the unit held in gachaGetUnitData, then fetches the one after it. With A, B and C drawn, A
// is already off the list: the first call shows A and takes B, the second shows B and takes C, the
// third shows C, finds the list empty and makes the next tap leave.
void GachaResultMainPanel::ShowUnitInfo() {
  detailPanel->ShowPanel(UnitInfoManager::Instance().RequireUnitInfo(gachaGetUnitData->UnitId));
  ShowBodies();
  if (WaitingUnits().empty()) {
    currentState = GACHASTATE::GACHA_UNIT_SHOW_END;
  } else {
    currentState = GACHASTATE::GACHA_UNIT_SHOW_CONT;
    gachaGetUnitData = TakeWaitingUnit();
  }
}

void GachaResultMainPanel::Leave() {
  const int previous = GlobalSceneDataManager::Instance().GetPreviousSceneLevel();
  SceneManager::Instance().LoadScene(static_cast<Define::SceneIndex>(previous), false);
  AutoPowerUp();
  // The load may take a while; from here on OnTouchScreen ignores taps.
  bSceneMove = true;
}

void GachaResultMainPanel::AutoPowerUp() {
  UserInfoManager::Instance().MergeUnit(false, "gacha", false);
}

void GachaResultMainPanel::OnKnock() {
  // After a skip the state has moved on, so events that the sped-up animation still fires make no
  // sound.
  if (currentState != GACHASTATE::GACHA_ANI_ING) return;
  SoundManager::Instance().PlayEffect(SoundManager::CLOUD_POP);
}

void GachaResultMainPanel::OnBurst() {
  if (currentState != GACHASTATE::GACHA_ANI_ING) return;
  SoundManager::Instance().PlayEffect(SoundManager::OMIYAGE_GET);
}

void GachaResultMainPanel::Bind(Binder& bind) {
  BIND_FIELD(gachaAnimation);
  BIND_FIELD(gachaAnimationOneShot);
  BIND_FIELD(detailPanel);
  BIND_FIELD(touchScrCol);
  BIND_FIELD(unitTexture);
  BIND_FIELD(unitTextureOneShot);
  BIND_FIELD(rarerityTexture);
  BIND_FIELD(rarerityTextureOneShot);
  BIND_FIELD(normalStar);
  BIND_FIELD(rareStar);
  BIND_METHOD(OnTouchScreen);
  BIND_METHOD(InvokeShowInfoPanel);
  BIND_METHOD(OnKnock);
  BIND_METHOD(OnBurst);
}

REGISTER_COMPONENT(GachaResultMainPanel);
