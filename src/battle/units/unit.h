// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>

#include "battle/units/animation_controller.h"
#include "platform/render/animation/animator.h"

class MasterUnitEffect;
class Renderer;
class SpriteRenderer;
class UIProgressBar;
class UnitInfoForBattle;
class UnitManager;

// What walking units and towers share: side, stats, hit points, sorting, tints and magic states.
// Units are pooled, so one object lives many lives, each begun by InitUnit.
class Unit : public Component {
 public:
  enum class UNIT_MAGIC_STATE { FREEZE, SLOW, INVINCIBLE, MAX_COUNT };
  enum class UNIT_LOGIC_STATE { MOVE, IDLE, STUN, ATTACK, DIE, IDLE_REPEAT, NOTHING };

  static constexpr float DAMAGE_FLASH_TIME = 0.1f;

  // Towers have no stats.
  void InitUnit(Ref<UnitManager> myteam, std::shared_ptr<UnitInfoForBattle> unitInfo);
  void OnDeathEvent();
  // Lets go of the aura, the icons and whatever else was attached in this life.
  virtual void ClearValues();

  virtual void Damage(int atk) {}
  virtual void Attack() {}
  virtual void Move() {}
  virtual void Die() {}
  virtual UNIT_LOGIC_STATE GetState() const { return UNIT_LOGIC_STATE::NOTHING; }
  virtual void UnitStatusApply() {}
  // The effects to load for this unit.
  virtual std::vector<int> GetEffectIdList() const { return {}; }
  virtual bool isTower() const { return false; }
  // A current value of 0 means full.
  virtual void SetHp(int maxhp, int currenhp);
  virtual void ChangeColorEnemyTower(float amount) {}
  virtual void HideHPBar() {}
  virtual void ShowHPBar(Ref<UIProgressBar> bar) {}

  void SetMagicState(UNIT_MAGIC_STATE state, float time);
  bool HasMagicState(UNIT_MAGIC_STATE state) const;
  void ClearMagicStates() { currentMagicStateBitArray_.reset(); }
  virtual bool IsInvincibleMode() const { return bNodamage_; }
  void SetInvincibleMode(float time);
  void ForceInvincibleUnitForTutorial() { bForceInvincibleTutorialUnit = true; }

  // Moves the target's whole tree to a sorting layer, `depth` orders up.
  void SetDepth(SceneObject& target, int depth, const std::string& nameLayer);
  virtual Ref<SpriteRenderer> GetSpriteRenderer();
  float UpScale() const { return upScale_; }
  int GetSpriteSortingOrder() const { return topSpriteSortingOrder; }
  const std::string& GetSpriteSortingLayerName() const { return spriteSortingLayerName; }
  int GetSortingMinDepth() const { return sortingOrderMin; }
  // 0 is the farthest lane and 2 the nearest.
  int Lane() const;
  void SetSpriteColor(Color color);
  // Blinks until it is stopped, whatever the time.
  void BlinkEffect(float time, float timeGapBlink);
  // Stops the blink alone, so that a knock-back or a death slide under way still ends.
  void StopBlinkEffect();
  void ShowDestroyEffect();

  // Makes a copy outside the battle a figure that only plays animations.
  void SetExhibitionUnit(bool bMasterUnit, AnimationController::AnimationCharacter anim);
  bool IsExhibitionUnit() const { return bExhibitionMode; }

  Vec3 GetPosition() const { return Owner().Position(); }
  // The middle of the body.
  Vec3 GetCenter() const { return PointNamed(kCenterPoint); }
  float DistanceTo(Vec3 point) const;
  bool IsDie() const { return hp_ <= 0; }
  bool isRanger() const;
  int GetHp() const { return hp_; }
  int GetMaxHp() const { return maxHp_; }
  Ref<Unit> GetTargetUnit() const { return currentTargetUnit_; }
  const std::shared_ptr<UnitInfoForBattle>& GetUnitInfo() const { return unitInfo_; }
  void SetUnitInfo(std::shared_ptr<UnitInfoForBattle> info);
  Ref<UnitManager> GetTeamManager() const { return myteamManager_; }

  void Bind(Binder& bind) override;

  Ref<AnimationController> unitController_;  // none for a tower
  int direction = 1;                         // 1 faces right and -1 left
  int unitId = 0;
  bool tempPause = false;  // a tornado holds the unit

 protected:
  static constexpr std::string_view kCenterPoint = "centerAnimation";
  static constexpr std::string_view kFootPoint = "footCenterPoint";
  static constexpr std::string_view kShieldName = "Invencible_shield(Clone)";

  virtual void OnUnitSetting() {}
  virtual void OnStart() {}
  virtual void OnChangeMagicStage(UNIT_MAGIC_STATE state, float time);

  void ClearMagicState(UNIT_MAGIC_STATE state);
  void CreateShieldInvencible(Ref<SpriteRenderer> sprender);
  // Puts a general prefab led by a shield controller on the body, fitted to its size.
  void FitOnBody(const std::string& prefab, Ref<SpriteRenderer> sprender);
  // Where that descendant is; where the unit is when it has none.
  Vec3 PointNamed(std::string_view name) const;
  float HpRate() const;

  std::shared_ptr<UnitInfoForBattle> unitInfo_;
  int hp_ = 0;
  int maxHp_ = 0;
  Ref<Unit> currentTargetUnit_;
  bool bNodamage_ = false;
  bool bForceInvincibleTutorialUnit = false;
  Color originalColor;

 private:
  void Start() override;

  bool ShowsMasterAura() const;
  void BecomeMaster(SceneObject& aura);
  void ReleaseAura();
  void PayDropSigen();
  void InvokeResetBaseInvincible();

  void SetDepthOfTree(SceneObject& node, int depth);
  // The order that the template gave this renderer, before any life's depth.
  int TemplateOrder(Renderer& renderer);
  void SortForExhibition();
  void OnUpdateColor(float value);

  AnimatorControllerPtr masterUnitAnimationController_;
  Ref<UnitManager> myteamManager_;
  float upScale_ = 1;
  std::vector<Ref<SpriteRenderer>> spriteRendererList;  // those that tints and blinking act on
  std::vector<std::pair<Ref<Renderer>, int>> templateOrders_;
  Ref<SpriteRenderer> mainbodySpriteRenderer;
  bool bExhibitionMode = false;
  std::bitset<static_cast<size_t>(UNIT_MAGIC_STATE::MAX_COUNT)> currentMagicStateBitArray_;
  int topSpriteSortingOrder = 1;
  std::string spriteSortingLayerName;
  int sortingOrderMin = 0;
  Ref<MasterUnitEffect> masterUnitEffect;
};
