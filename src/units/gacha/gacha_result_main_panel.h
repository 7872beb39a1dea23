// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class Animator;
class CharacterIconHelper;
class GachaResultUnitDetailPanel;
class TapArea;
class UITexture;

// The reveal of a draw: the great lantern bursts, then each tap turns up one unit's card.
class GachaResultMainPanel : public Component {
 public:
  enum class GACHASTATE {
    WAIT,
    GACHA_ANI_ING,
    GACHA_ANI_END,
    GACHA_UNIT_SHOW_CONT,
    GACHA_UNIT_SHOW_END
  };

  void OnTouchScreen();
  void InvokeShowInfoPanel() { ShowUnitInfo(); }
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

  void InvokeStart();
  void TurnOnTouchCollider();
  void GachaAnimationStart();
  void GachaAnimationSkip();
  void ShowRarityMarks();
  const PicturePtr& MarkOf(const PlayerUnitData& unit) const;
  void ShowBodies();
  void ShowUnitInfo();
  void Leave();
  void AutoPowerUp();
  // Events of the animations.
  void OnKnock();
  void OnBurst();

  Ref<Animator> gachaAnimation;
  Ref<Animator> gachaAnimationOneShot;
  Ref<GachaResultUnitDetailPanel> detailPanel;
  Ref<TapArea> touchScrCol;
  Ref<CharacterIconHelper> unitTexture;
  Ref<CharacterIconHelper> unitTextureOneShot;
  std::vector<Ref<UITexture>> rarerityTexture;  // each is the child of its own glow
  Ref<UITexture> rarerityTextureOneShot;
  PicturePtr normalStar;
  PicturePtr rareStar;
  GACHASTATE currentState = GACHASTATE::WAIT;
  UnitDataPtr gachaGetUnitData;  // whose card comes next
  bool bSceneMove = false;
};
