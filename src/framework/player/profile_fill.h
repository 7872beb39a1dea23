// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts the rows of the sign-in's and the loading chain's answers into the profile. Each replaces
// what was there.

#include "network/records/friend_records.h"
#include "network/records/growth_records.h"
#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "network/records/player_records.h"
#include "network/records/team_records.h"

namespace ProfileFill {

void Login(const APIPlayerLoginRes& answer);
void Stamina(const APIPlayerHeartRes& answer);
void Units(const APIPlayerUnitAllRes& answer);
// After the units.
void Teams(const APIPlayerTeamAllRes& answer);
void Items(const APIPlayerItemAllRes& answer);
void UpgradeLevels(const APIPlayerUpgradeLevelAllRes& answer);
void ClearedStages(const APIPlayerStageClearInfoRes& answer);
void Treasures(const APIPlayerTreasureAllRes& answer);
void Friends(const APIFriendAllRes& answer);
void Helpers(const APIHelperRes& answer);
void ExpTable(const APIPlayerExpAllRes& answer);
void ActiveBooster(const APIPlayerActiveBoosterRes& answer);
void Tips(const APITipAllRes& answer);
void Events(const APIEventAllRes& answer);

}  // namespace ProfileFill
