// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/player_controller.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/leader_skill_button.h"
#include "battle/missiles/missile.h"
#include "battle/prefabs/pools.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/sides/friend_unit_transporter.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/tornado_object.h"
#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_grid.h"

namespace {

// Adds to the shared SideController what only the player has: tower shots, battle items and the
// helper's team. InitController calls SetUpSide before it touches the HUD, because the leader
// skill is known only after that. Items start as scene objects or missiles, while helpers are
// spawned straight into the team and each handed to a FriendUnitTransporter. Update runs
// CountCoolTimes, which refills the charges that TowerAttack and ActiveLeaderSkill spend.
constexpr char kLeaderSkillUses[] = "ovlog_use_as_count";
// Has to be above a skill's coolTime_, because CountCoolTimes then cuts it down to that value:
// with 40 seconds the charge goes from 1000 to 40, and the rate is 1.
constexpr float kOverfullCharge = 1000;
constexpr float kSecondsBetweenHelpers = 0.2f;

constexpr int kMeteorMissileId = 3;
constexpr Vec3 kMeteorStart{0, 20, 0};  // from the tower
constexpr float kMeteorRange = 3;
constexpr float kMeteorSplashRange = 2;
constexpr int kMeteorCriticalEffectId = 1;
constexpr int kNoAdvantage = -1;

// Health counts for a sixth, and a tenth of its sum with attack is dealt: health 1000 and attack
// 250 give 166 + 250 = 416, so 41. Both steps drop the fraction, and empty slots are skipped.
int MeteorDamage() {
  constexpr int kHpPerPoint = 6;
  constexpr double kShare = 0.1;
  int hp = 0;
  int attack = 0;
  for (const UnitDataPtr& unit : BattleDataController::Instance().GetMyTeamList()) {
    if (!unit) continue;
    hp += unit->GetUnitInfo()->currentLvHp;
    attack += unit->GetUnitInfo()->GetAttackPower();
  }
  const int strength = hp / kHpPerPoint + attack;
  return static_cast<int>(strength * kShare);
}

// None when there is no such template.
Ref<SceneObject> InstantiateGeneral(const std::string& name) {
  const TemplatePtr original = PrefabManager::Instance().GetGeneralPrefab(name);
  return original ? Instantiate(original) : nullptr;
}

}  // namespace

void PlayerController::InitController() {
  const BattleDataController& battle = BattleDataController::Instance();
  const TeamDataPtr equipped = UserInfoManager::Instance().GetMyTeam();
  SetUpSide(GameManager::Instance().GetPlayerUnitManager(), battle.GetUserBattleStatus(),
            battle.GetMyTeamList(), equipped ? equipped->GetLeaderSlot(true) : 0);
  if (leaderSkillButton) leaderSkillButton->SetLeaderSkill(leaderSkillInfo);
  if (!skillItemButtonGrid_) return;
  skillItemButtonGrid_->RepositionLater();
  unitSpawnButtonGrid_->RepositionLater();
}

void PlayerController::ActiveLeaderSkill() {
  // Without a skill neither the stored count nor the mission record goes up.
  if (!FireLeaderSkill(CinematicController::Side::LEFT)) return;
  Preferences::SetInt(kLeaderSkillUses, Preferences::GetInt(kLeaderSkillUses) + 1);
  // The stored count above rises during the tutorial too, the mission record only after it.
  if (UserInfoManager::Instance().IsTutorialOver()) {
    MissionRecordManager::Instance().OnLeaderSkillIncrease();
  }
}

void PlayerController::ClearLeaderSkillCooltime() {
  leaderSkillCoolTime = kOverfullCharge;
}

void PlayerController::TowerAttack() {
  // The charge must exceed the cool-down, not just reach it. SetUpSide starts it exactly at the
  // cool-down, so the first counted frame makes the tower ready.
  if (presentTowerMissilCoolDown <= towerMissilCoolDown) return;
  presentTowerMissilCoolDown = 0;
  myTeamManager_->GetTowerUnit()->Attack();
}

void PlayerController::UseItemSkill(Define::SkillItemIndex index, bool bDecreaseCount,
                                    bool showAnimation) {
  using enum Define::SkillItemIndex;
  SoundManager::Instance().PlayEffect(SoundManager::BT_ITEM);
  switch (index) {
    case FREEZE:
      InstantiateGeneral("Freeze_Skill");
      break;
    case SLOW:
      InstantiateGeneral("SlowDown_Skill");
      break;
    case TORNADO:
      StartTornado();
      break;
    case INVINCIBLE:
      // This is the one item here that uses showAnimation.
      if (const Ref<SceneObject> show = InstantiateGeneral("Invencible_Skill")) {
        show->Get<SkillAnimationController>()->showAnimation = showAnimation;
      }
      break;
    case METEO:
      StartMeteors();
      break;
    default:
      break;
  }
  if (bDecreaseCount) UserInfoManager::Instance().UseItem(static_cast<int>(index));
}

void PlayerController::StartTornado() {
  SoundManager::Instance().PlayEffect(SoundManager::TORNADO_EFFECT);
  UnitManager& enemies = myTeamManager_->Opponents();
  const Vec3 from = myTeamManager_->GetTowerUnit()->GetPosition();
  const Ref<SceneObject> tornado =
      OtherPool().Spawn(PrefabManager::Instance().GetGeneralPrefab("tornado"), from, 0);
  if (!tornado) return;
  tornado->Get<TornadoObject>()->InitTornado(enemies, from, enemies.GetTowerUnit()->GetPosition());
}

void PlayerController::StartMeteors() {
  SoundManager::Instance().PlayEffect(SoundManager::METEO_EFFECT);
  // One meteor falls at once, the others after 1 and 2 seconds. Each call looks up the tower and
  // works out the damage anew.
  MeteoMissile();
  for (const float seconds : {1.0f, 2.0f}) {
    CallAfter(seconds, "MeteoMissile", [this] { MeteoMissile(); });
  }
}

void PlayerController::MeteoMissile() {
  const Ref<Unit> tower = myTeamManager_->GetTowerUnit();
  if (!tower) return;
  const Ref<Missile> meteor =
      Missile::Spawn(kMeteorMissileId, tower->GetPosition() + kMeteorStart, "Units2",
                     UnitManager::rangersLayerOrder().layerRangers_2 + 1);
  if (!meteor) return;
  meteor->InitMissile(nullptr, Missile::kNoShooter, myTeamManager_, MeteorDamage(),
                      kMeteorCriticalEffectId, true, "", tower->Owner().LocalScale().x,
                      kMeteorRange, kMeteorSplashRange, kNoAdvantage);
}

void PlayerController::SpawnFriendTeam(const FriendTeamData& teamData) {
  Team helpers = teamData.GetTeamUnitList();
  // Empty slots have to go first, since the sort and the loop below read through each pointer.
  std::erase(helpers, nullptr);
  // Short ranges leave first, equal ones in team order: ranges 5, 1 and 3 fly as 1, 3 and 5, with
  // delays of 0, 0.2 and 0.4 seconds.
  std::ranges::stable_sort(
      helpers, {}, [](const UnitDataPtr& unit) { return unit->GetUnitInfo()->GetAttackRange(); });

  float delay = 0;
  for (const UnitDataPtr& helper : helpers) {
    const TemplatePtr original = PrefabManager::Instance().GetUnitPrefab(helper->UnitId);
    const Ref<SceneObject> transporter = InstantiateGeneral("FriendUnitTransporter");
    // This goes past SideController::SpawnUnit, so a helper is not charged to the resource here
    // and no slot's cool time restarts.
    const Ref<Unit> unit = myTeamManager_->SpawnUnit(original, helper->UnitId, true);
    transporter->Get<FriendUnitTransporter>()->InitTransporter(unit.As<MoveableUnit>(), delay);
    delay += kSecondsBetweenHelpers;
  }
}

void PlayerController::Bind(Binder& bind) {
  BIND_FIELD(towerMissilCoolDown);
  // May stay null, which is why InitController tests it before use.
  BIND_OPTIONAL(leaderSkillButton);
  BIND_OPTIONAL(skillItemButtonGrid_);
  BIND_OPTIONAL(unitSpawnButtonGrid_);
  BIND_METHOD(TowerAttack);
}

REGISTER_COMPONENT(PlayerController);
