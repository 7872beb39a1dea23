// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/catalogue_fill.h"

#include "framework/catalogue/collection_manager.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/stage_state_master.h"
#include "framework/catalogue/treasure_master.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"

namespace CatalogueFill {

// Copies the rows of the server's answers into the shared catalogues, one function for each
// answer, and holds no state of its own. Begin resets the two masters that several of the later
// functions add to, so calling it after them would discard their rows. The leader skills, items
// and stages reset their own masters instead, and the experience table is handed over whole.
void Begin() {
  UnitEtcInfoMaster::Init();
  TreasureMaster::Init();
}

void GrowTypes(const APIUnitGrowTypeValueAllRes& answer) {
  for (const auto& row : answer.field) {
    UnitEtcInfoMaster::AddGrowType(row.grow_type, static_cast<float>(row.grow_value));
  }
}

void SpecialUnits(const APIUnitSpecialAllRes& answer) {
  for (const auto& row : answer.field) UnitEtcInfoMaster::AddUnitSpecial(row.unit_id, row);
}

void SellPrices(const APIUnitSellPriceAllRes& answer) {
  for (const auto& row : answer.field)
    UnitEtcInfoMaster::AddUnitPrice(row.rare, row.level, row.price);
}

void UnitExpTable(const APIUnitExpAllRes& answer) {
  // Only the totals are kept, in the order of the answer's rows, so an entry is known by its
  // position alone: rows with totals 0, 10 and 30 put 30 at index 2.
  std::vector<int> totals;
  for (const auto& row : answer.field) totals.push_back(row.total);
  UnitInfoManager::Instance().SetUnitExpTable(std::move(totals));
}

void LeaderSkills(const APIUnitLeaderSkillAllRes& answer) {
  // Reset here and not in Begin, so a repeated call replaces the skills instead of adding to them.
  LeaderSkillMaster::Init();
  for (const auto& row : answer.field) {
    LeaderSkillMaster::SetMaster(row.id, row.type, row.min, row.max, row.cool_time, row.active_time,
                                 row.desc, row.name);
  }
}

void Items(const APIItemAllRes& answer) {
  SkillItemMaster::Init();
  for (const auto& row : answer.field) {
    SkillItemMaster::SetMaster(row.item_id, row.name, row.description, row.coin_price);
  }
}

void Stages(const APIStageStateAllRes& answer) {
  // Has to come before the loop, since it would otherwise throw away the rows just added.
  StageStateMaster::Init();
  for (const auto& row : answer.field) {
    StageStateMaster::AddStageInfo(row.stage_id, row.difficulty, row.place_name, row.state,
                                   row.playerlevel);
  }
}

// Both kinds of treasure come in the answer's first record, and at(0) throws if there is none.
// Nothing is reset here, because TreasureMaster is also filled by TreasurePositions and is emptied
// once for both in Begin.
void Treasures(const APITreasureAllRes& answer) {
  for (const auto& row : answer.field.at(0).big_treasures) {
    TreasureMaster::AddTreasureMaster(
        {row.ID, row.area, row.name, Define::TreasureFuncType{row.func},
         Define::BattleDifficulty{row.difficulty}, row.value, row.Pieces(), row.desc});
  }
  for (const auto& row : answer.field.at(0).small_treasures) {
    TreasureMaster::AddSmallTreasure({row.id, row.name});
  }
}

void TreasurePositions(const APITeasureFindPositionRes& answer) {
  for (const auto& row : answer.field) {
    TreasureMaster::AddTreasurePosition(row.treasure_id, row.difficulty, row.stage_id);
  }
}

void Collections(const APICollectionAllRes& answer) {
  const APICollectionAllRes::Field& book = answer.field.at(0);
  CollectionManager& collections = CollectionManager::Instance();
  for (const auto& page : book.collection) {
    // The album's list holds int while SplitIds gives 64-bit ids, so the list is built from a pair
    // of iterators, which converts each id; the vector itself could not be passed.
    const std::vector<std::int64_t> units = SplitIds(page.unit_ids);
    collections.AddCollection({page.id,
                               page.title,
                               page.image_url,
                               {units.begin(), units.end()},
                               page.reward_id,
                               page.reward_type,
                               page.reward_count});
  }
  // The marks may be those of an account that has since been removed.
  collections.ClearRecvRewards();
  for (const auto& flag : book.reward_result) {
    // Only a flag of 1 counts as received. Albums with another value, or with no row at all, stay
    // unmarked after the clearing above.
    if (flag.reward == 1) collections.RecvReward(flag.collection_id);
  }

  UserInfoManager& user = UserInfoManager::Instance();
  // Cleared first, so that units from an earlier answer do not linger in the profile.
  user.ClearUnitCollection();
  for (const auto& unit : book.unit_list) user.AddUnitCollection(unit.unit_id);
}

}  // namespace CatalogueFill
