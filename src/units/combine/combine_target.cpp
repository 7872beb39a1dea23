// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/combine_target.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/records/team_records.h"
#include "network/shared/game_values.h"
#include "network/shared/growth.h"

// Gives the combine scene its target, which lives in the global scene data, works out its level
// cap and writes a composition's answer back.
const UnitDataPtr& CombineTarget() {
  return GlobalSceneDataManager::Instance().combineMainUnitData;
}

int CombineTargetCap(int moreCopies) {
  PlayerUnitData& target = *CombineTarget();
  // Copies beyond MAX_SC_COUNT do not raise the cap any further.
  const int copies =
      std::clamp(target.SpecialComposeCount + moreCopies, 0, TemplateText::MAX_SC_COUNT);
  return UnitLevelCap(target.GetUnitInfo()->max_level, copies);
}

void TakeComposition(const rows::Composition& answer) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.TakeCoins(answer.player.at(0));

  const rows::PlayerUnit& grown = answer.unit_info.at(0);
  const UnitDataPtr unit = user.GetMyInventoryUnit(grown.id);
  if (!unit) throw std::out_of_range("the unit that grew is not owned");
  unit->Exp = grown.exp;
  unit->Level = grown.level;
  unit->SpecialComposeCount = grown.sc_count;
  // The unit info is given the level and copy count as well, so it has to follow the record.
  unit->GetUnitInfo()->SetUserData(grown.level, grown.sc_count);
  // Set last, so the target changes only once the record is up to date.
  GlobalSceneDataManager::Instance().combineMainUnitData = unit;
}
