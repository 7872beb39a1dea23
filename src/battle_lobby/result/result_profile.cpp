// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/result_profile.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/game_values.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "platform/engine/clog.h"

namespace ResultProfile {
namespace {

using namespace NetworkCommClass;

// Carries a battle's result into the player's profile. Levels, counters, unit growth and free
// coins arrive as new totals and overwrite what is held, while seals and items arrive as gains and
// are added. TakeRest calls the private helpers in turn; stage clears and the battle's own coins
// have their own entry points.
void TakeLevelUp(const LevelupReward& reward) {
  if (reward.is_level_up != 1) return;
  UserInfoManager& user = UserInfoManager::Instance();
  user.Level = reward.level;
  user.FreeSeal =
      std::min(user.FreeSeal + reward.seal, TemplateText::GAME_VALUE::MAX_SEAL - user.Seal);
}

void TakeCounters(const BattleResult::Player& player) {
  UserInfoManager& user = UserInfoManager::Instance();
  // A stage id beyond the last known stage leaves CurrentStage where it is.
  if (player.stage_id <= ScCommValuse::Get().lastStage_) {
    // Has to compare before the next line overwrites CurrentStage. Only progress to a later stage
    // touches prevStage_.
    if (user.CurrentStage < player.stage_id) SceneManager::Instance().prevStage_ = player.stage_id;
    user.CurrentStage = player.stage_id;
  }
  user.Heart = player.heart;
  user.RaidHeart = player.raid_heart;
  user.LeftHeartChargeSec = player.heart_recharge_time;
  user.LeftRaidHeartChargeSec = player.raid_heart_recharge_time;
  user.ClearTicket = player.clear_ticket;
}

void TakeGrowth(const BattleResult::Unit& row) {
  const UnitDataPtr unit = UserInfoManager::Instance().GetMyInventoryUnit(row.id);
  // A unit that is not in the inventory is logged and skipped, so the remaining rows are still
  // applied.
  if (!unit) return CLog::Error(fmt::format("not found inventory Unit : {}", row.id));
  unit->Level = row.level;
  unit->Exp = row.exp;
  unit->SetUnitInfo(nullptr);
}

void TakeExtraBonus(const Reward& bonus) {
  UserInfoManager& user = UserInfoManager::Instance();
  if (IsRewardKind(bonus.reward_type, TemplateText::ITEM)) {
    user.AddItemsUser(bonus.item_id, bonus.count);
  } else if (IsRewardKind(bonus.reward_type, TemplateText::UNIT)) {
    user.AddUnit(std::make_shared<PlayerUnitData>(bonus.id, bonus.unit_id, 0, 1, 0), true);
  } else if (IsRewardKind(bonus.reward_type, TemplateText::COIN)) {
    TakeCoins(bonus);
  }
}

}  // namespace

void RecordStageClear(const BattleResult& result) {
  UserInfoManager& user = UserInfoManager::Instance();
  const auto difficulty = static_cast<Define::BattleDifficulty>(result.difficulty);
  // The record only rises: clearing a stage again at the same or a lower difficulty changes
  // nothing.
  if (user.GetStageClearInfo(result.stage_id) < difficulty) {
    user.AddStageClearInfo(result.stage_id, difficulty);
  }
}

void TakeCoins(const Reward& reward) {
  UserInfoManager& user = UserInfoManager::Instance();
  // coin_free is the new total. The exchange stores it and hands back the old one, so 500 held and
  // 650 reported give 150 gained.
  const int gained = reward.coin_free - std::exchange(user.FreeCoin, reward.coin_free);
  // A total that fell or stayed the same is stored but not logged as a grant.
  if (gained > 0) user.LogFreeGrant("add_coin_log", gained, "battle");
}

void TakeRest(const BattleResult& result) {
  if (!result.treasure.empty()) {
    UserInfoManager::Instance().AddTreasure(result.treasure.front().treasure_id);
  }
  TakeLevelUp(result.levelup_reward);
  TakeCounters(result.player);
  for (const auto& row : result.unit) TakeGrowth(row);
  // Ends the method when there is no bonus list, so steps that do not depend on one belong above
  // this line.
  if (!result.extra_bonus) return;
  for (const Reward& bonus : *result.extra_bonus) TakeExtraBonus(bonus);
}

}  // namespace ResultProfile
