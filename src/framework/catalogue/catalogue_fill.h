// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts the rows of the loading chain's answers into the catalogues. Each replaces what was there.

#include "network/records/collection_records.h"
#include "network/records/master_records.h"
#include "network/records/shop_records.h"
#include "network/records/stage_records.h"

namespace CatalogueFill {

// Empties the catalogues that are filled piece by piece. Call it before the others.
void Begin();

void GrowTypes(const APIUnitGrowTypeValueAllRes& answer);
void SpecialUnits(const APIUnitSpecialAllRes& answer);
void SellPrices(const APIUnitSellPriceAllRes& answer);
void UnitExpTable(const APIUnitExpAllRes& answer);
void LeaderSkills(const APIUnitLeaderSkillAllRes& answer);
void Items(const APIItemAllRes& answer);
void Stages(const APIStageStateAllRes& answer);
void Treasures(const APITreasureAllRes& answer);
void TreasurePositions(const APITeasureFindPositionRes& answer);
// Also the profile's collected units.
void Collections(const APICollectionAllRes& answer);

}  // namespace CatalogueFill
