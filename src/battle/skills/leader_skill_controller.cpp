// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/leader_skill_controller.h"

#include "battle/skills/cinematic_controller.h"
#include "battle/skills/leader_skill.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/clog.h"

namespace {

using CutIn = LeaderSkillController::AnimationType;
using Type = Define::LeaderSkillType;
using Up = LeaderSkillStatusUP::STATUS_TYPE;
using Down = LeaderSkillStatusDown::STATUS_TYPE;

// The one skill that raises the resource drop. It goes by its id, not by its type.
constexpr int kDropSigenSkillId = 6;

// Maps each skill type to a way of building it and to a cut-in, and runs the casts as timed tasks.
// ActiveSkill goes from the leader's stats to the skill's row, then to its table entry, and starts
// a SkillExcute task that owns the new skill object. That task applies the skill, waits out its
// active time and undoes it.
template <class Skill, auto... kStatus>
std::unique_ptr<LeaderSkill> Make() {
  return std::make_unique<Skill>(kStatus...);
}

// Each of these is a plain function pointer with the stat fixed at compile time, which lets the
// table below be constexpr.
template <Up kStatus>
constexpr auto kBuff = Make<LeaderSkillStatusUP, kStatus>;
template <Down kStatus>
constexpr auto kDebuff = Make<LeaderSkillStatusDown, kStatus>;

struct SkillKind {
  Type type;
  std::unique_ptr<LeaderSkill> (*make)();
  CutIn cutIn;
};

// The first match wins, so a type should be listed once. A type that is not listed cannot be cast
// and has no cut-in. ACTIVE_ACTION_VORDE has NONE because its skill opens its own cut-in.
constexpr SkillKind kKinds[] = {
    {Type::MYTEAM_BUFF_ATTACK_POWER, kBuff<Up::ATTACK_POWER>, CutIn::ATTACK},
    {Type::MYTEAM_BUFF_ATTACK_RANGE, kBuff<Up::ATTACK_RANGE>, CutIn::ATTACK},
    {Type::MYTEAM_BUFF_MOVESPEED, kBuff<Up::MOVESPEED>, CutIn::DEFENSE},
    {Type::MYTEAM_BUFF_COOLTIME, kBuff<Up::COOLTIME>, CutIn::DEFENSE},
    {Type::MYTEAM_BUFF_SIGEN, kBuff<Up::SIGEN>, CutIn::ENEMY_WEAKER},
    {Type::MYTEAM_BUFF_DROP_SIGEN, kBuff<Up::DROP_SIGEN>, CutIn::ENEMY_WEAKER},
    {Type::MYTEAM_BUFF_STUN_TIME, kBuff<Up::STUN_TIME>, CutIn::DEFENSE},
    {Type::ENEMY_WEAKEN_FALLDOWN_DISTANCE, kDebuff<Down::FALLDOWN_DISTANCE>, CutIn::ATTACK},
    {Type::MYTEAM_BUFF_SPLASH_RANGE, kBuff<Up::SPLASH_RANGE>, CutIn::ATTACK},
    {Type::MYTEAM_BUFF_CRITICAL_HIT, kBuff<Up::CRITICAL_HIT>, CutIn::ATTACK},
    {Type::ENEMY_WEAKEN_ATTACK_POWER, kDebuff<Down::ATTACK_POWER>, CutIn::ENEMY_WEAKER},
    {Type::ENEMY_WEAKEN_ATTACK_RANGE, kDebuff<Down::ATTACK_RANGE>, CutIn::ENEMY_WEAKER},
    {Type::ENEMY_WEAKEN_MOVESPEED, kDebuff<Down::MOVESPEED>, CutIn::ENEMY_WEAKER},
    {Type::ENEMY_WEAKEN_STUN_TIME, kDebuff<Down::STUN_TIME>, CutIn::ENEMY_WEAKER},
    {Type::ENEMY_WEAKEN_SPLASH_RANGE, kDebuff<Down::SPLASH_RANGE>, CutIn::ENEMY_WEAKER},
    {Type::ENEMY_WEAKEN_CRITICAL_HIT, kDebuff<Down::CRITICAL_HIT>, CutIn::ENEMY_WEAKER},
    {Type::ACTIVE_ACTION_VORDE, Make<LeaderSkillActionVorde>, CutIn::NONE},
    {Type::ACTIVE_ACTION_METEO, Make<LeaderSkillMeteo>, CutIn::ACTIVE_ONLY},
};

const SkillKind* KindOf(Type type) {
  const SkillKind* kind = std::ranges::find(kKinds, type, &SkillKind::type);
  // The pointer leads into the static table, so it stays valid; null means an unlisted type.
  return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

CutIn LeaderSkillController::SelectAnimationSkill(Type type) {
  const SkillKind* kind = KindOf(type);
  return kind ? kind->cutIn : CutIn::NONE;
}

void LeaderSkillController::ActiveSkill(Ref<UnitManager> team, const UnitStatsPtr& unitinfo) {
  if (!unitinfo) return CLog::Log("leader  unitinfo is null.");
  const LeaderSkillInfo* row = LeaderSkillMaster::GetLeaderSkillInfo(unitinfo->leader_skill_id);
  const SkillKind* kind = row ? KindOf(row->type_) : nullptr;
  if (!kind) return;

  // SetLevel alters the row, so it works on a copy and the shared master data keeps its values.
  LeaderSkillInfo info = *row;
  info.SetLevel(unitinfo->GetLevel(), *unitinfo);
  // Capturing by reference is enough, as the lambda is used only before this method returns.
  // Setting gives the skill its own copy of the row, and the task takes over the skill.
  const auto cast = [&](std::unique_ptr<LeaderSkill> skill) {
    skill->Setting(info, team);
    StartTask(SkillExcute(std::move(skill)));
  };
  cast(kind->make());
  // A second skill with its own task, which runs beside the first for the same active time.
  if (info.id_ == kDropSigenSkillId) cast(Make<LeaderSkillDropSigenIncrease>());
}

// The skill is taken by value, so it lives in the coroutine until the wait is over and can still
// be undone.
Task LeaderSkillController::SkillExcute(std::unique_ptr<LeaderSkill> skill) {
  skill->ActiveSkill();
  co_await WaitSeconds(static_cast<float>(skill->GetLeaderSkillInfo().activeTime_));
  skill->DeActiveSkill();
  CinematicController::DeleteCinematic();
}
