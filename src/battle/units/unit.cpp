// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/unit.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/prefabs/pools.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/sides/enemy_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/sides/sigen_manager.h"
#include "battle/skills/invencible_shield_controller.h"
#include "battle/units/master_unit_effect.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

// Carries a pooled unit through one life in battle. InitUnit gives it a side, stats and, for some
// master units, an aura; hit points and magic states then change until OnDeathEvent pays out any
// drop and hands the unit to its UnitManager. The manager calls ClearValues before the object goes
// back to the pool, so whatever was attached or timed during a life has to be undone there.
// Subclasses join in through the virtual hooks OnStart, OnUnitSetting and OnChangeMagicStage.
constexpr int kLastRangerId = 999;

bool IsFriendBattle() {
  return BattleDataController::Instance().GetBattleType() == Define::BattleType::FRIEND_BATTLE;
}

TemplatePtr AuraTemplate() {
  return PrefabManager::Instance().GetGeneralPrefab("BuiltInEffect/master_effect_root");
}

}  // namespace

void Unit::Start() {
  Owner().SetLocalScale(Owner().LocalScale() * upScale_);
  OnStart();
}

void Unit::InitUnit(Ref<UnitManager> myteam, std::shared_ptr<UnitInfoForBattle> unitInfo) {
  if (!unitInfo && !ZetoUtil::IsTowerUnit(unitId)) {
    CLog::Error(std::to_string(unitId) + " unit info is null!");
  }
  Tween::Stop(Owner());
  direction = 1;
  myteamManager_ = myteam;
  unitInfo_ = std::move(unitInfo);

  // The team and the stats must already be stored, because ShowsMasterAura reads both. Hit points
  // are not set here.
  if (ShowsMasterAura()) BecomeMaster(*OtherPool().Spawn(AuraTemplate()));
  OnUnitSetting();
}

void Unit::SetExhibitionUnit(bool bMasterUnit, AnimationController::AnimationCharacter anim) {
  bExhibitionMode = true;
  SortForExhibition();
  if (bMasterUnit && !masterUnitEffect) BecomeMaster(*Instantiate(AuraTemplate()));

  const Ref<SceneObject> foot = Owner().FindChild(kFootPoint);
  if (!foot) return;
  SceneObject& figure = unitController_->Owner();
  // The figure moves against the foot point's x, so a foot at x 0.3 shifts it 0.3 to the left. The
  // shift is relative, and a second call would add to it.
  figure.SetLocalPosition(figure.LocalPosition() - Vec3(foot->LocalPosition().x, 0, 0));
  unitController_->SelectAnimation(anim);
}

bool Unit::ShowsMasterAura() const {
  if (!unitInfo_ || isTower() || !unitInfo_->IsMasterUnit()) return false;
  // In a friend battle master units of both sides show the aura; in other battles only the
  // player's do.
  return IsFriendBattle() || myteamManager_->IsPlayerSide();
}

void Unit::BecomeMaster(SceneObject& aura) {
  if (masterUnitAnimationController_) {
    unitController_->Get<Animator>()->SetController(masterUnitAnimationController_);
  }
  masterUnitEffect = aura.Get<MasterUnitEffect>();
  masterUnitEffect->ChainUnit(*this);
}

void Unit::ReleaseAura() {
  if (!masterUnitEffect) return;
  // Clearing the member first makes a second call return at once. A death needs that, since
  // OnDeathEvent calls this and ClearValues then calls it again.
  SceneObject& aura = std::exchange(masterUnitEffect, nullptr)->Owner();
  aura.SetParent(OtherPool().Owner());
  OtherPool().Despawn(aura);
}

// ReleaseUnit has to come last because it returns this object to the pool, while the drop needs
// the stats and team, and the effect needs the unit's position and sorting.
void Unit::OnDeathEvent() {
  PayDropSigen();
  ShowDestroyEffect();
  ReleaseAura();
  SetSpriteColor(originalColor.WithAlpha(1));
  myteamManager_->ReleaseUnit(this);
}

void Unit::PayDropSigen() {
  if (!unitInfo_) return;
  const int drop = unitInfo_->GetDropSigen();
  if (!myteamManager_->IsPlayerSide()) {
    // The drop goes to the side that faced the dead unit, and the enemy side collects only in a
    // friend battle.
    PlayerController::Instance().GetSigenManager()->IncreaseSigen(drop);
  } else if (IsFriendBattle()) {
    EnemyController::Instance().GetSigenManager()->IncreaseSigen(drop);
  }
}

void Unit::ClearValues() {
  ReleaseAura();
  if (const Ref<SceneObject> icons = Owner().FindDescendant("iconPoint")) icons->DestroyChildren();
  if (const Ref<SceneObject> center = Owner().FindDescendant(kCenterPoint)) {
    for (const Ref<SceneObject>& child : center->Children()) {
      // The shield and other fittings on the body go, while a child with "master" in its name
      // stays for the next life.
      if (child->Name().find("master") == std::string::npos) child->Destroy();
    }
  }
  Tween::Stop(Owner());
  // A state that was put on a dying unit must not end, or last, in its next life.
  CancelTimedCalls();
  // The cancelled calls include the one that would have cleared this flag.
  bNodamage_ = false;
}

void Unit::SetHp(int maxhp, int currenhp) {
  maxHp_ = maxhp;
  hp_ = currenhp == 0 ? maxhp : currenhp;
}

float Unit::HpRate() const {
  // The casts avoid integer division, so 150 of 200 gives 0.75 and not 0. Before any hit points
  // are set the maximum is 0, and so is the rate.
  return maxHp_ > 0 ? static_cast<float>(hp_) / static_cast<float>(maxHp_) : 0;
}

void Unit::SetUnitInfo(std::shared_ptr<UnitInfoForBattle> info) {
  unitInfo_ = std::move(info);
  // The qualified call runs the base version even when a subclass overrides SetHp.
  if (unitInfo_) Unit::SetHp(unitInfo_->currentLvHp, 0);
}

void Unit::SetMagicState(UNIT_MAGIC_STATE state, float time) {
  // The bit has no timer of its own; the time goes only to the hook. MAX_COUNT is not a state, and
  // passing it makes the bitset throw.
  currentMagicStateBitArray_.set(static_cast<size_t>(state));
  OnChangeMagicStage(state, time);
}

bool Unit::HasMagicState(UNIT_MAGIC_STATE state) const {
  return currentMagicStateBitArray_.test(static_cast<size_t>(state));
}

void Unit::ClearMagicState(UNIT_MAGIC_STATE state) {
  currentMagicStateBitArray_.reset(static_cast<size_t>(state));
}

void Unit::OnChangeMagicStage(UNIT_MAGIC_STATE state, float time) {
  if (state == UNIT_MAGIC_STATE::INVINCIBLE) SetInvincibleMode(time);
}

void Unit::SetInvincibleMode(float time) {
  bNodamage_ = true;
  CreateShieldInvencible(GetSpriteRenderer());
  CallAfter(time, "InvokeResetBaseInvincible", [this] { InvokeResetBaseInvincible(); });
}

void Unit::InvokeResetBaseInvincible() {
  if (const Ref<SceneObject> shield = Owner().FindDescendant(kShieldName)) shield->Destroy();
  bNodamage_ = false;
}

void Unit::CreateShieldInvencible(Ref<SpriteRenderer> sprender) {
  FitOnBody("Invencible_shield", sprender);
}

void Unit::FitOnBody(const std::string& prefab, Ref<SpriteRenderer> sprender) {
  // The body must have this point, as the result is dereferenced unchecked. Hanging the shield
  // under it lets ClearValues find it.
  SceneObject& center = *Owner().FindDescendant(kCenterPoint);
  const TemplatePtr original = PrefabManager::Instance().GetGeneralPrefab(prefab);
  const auto shield = Instantiate(original, center)->Get<InvencibleShieldController>();
  shield->unitSpriteRender = sprender;
  shield->upScale = upScale_;
}

Vec3 Unit::PointNamed(std::string_view name) const {
  const Ref<SceneObject> point = Owner().FindDescendant(name);
  return point ? point->Position() : GetPosition();
}

float Unit::DistanceTo(Vec3 point) const {
  return ZetoUtil::GetDistanceHorizon(GetPosition(), point);
}

bool Unit::isRanger() const {
  // Both ends count: 1 and 999 are rangers, while 1000 and the default id 0 are not.
  return unitId >= 1 && unitId <= kLastRangerId;
}

void Unit::Bind(Binder& bind) {
  BIND_OPTIONAL(unitController_);
  BIND_OPTIONAL(masterUnitAnimationController_);
  BIND_FIELD(unitId);
  BIND_FIELD(upScale_);
  BIND_METHOD(OnDeathEvent);
}
