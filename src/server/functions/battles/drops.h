// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/models/table.h"
#include "network/records/stage_records.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "server/functions/server_tables.h"

namespace server {

// The units among a battle's drops, each once, as the lobby shows them.
inline std::vector<rows::RewardId> UnitsAmong(const std::vector<Drop>& drops) {
  std::vector<rows::RewardId> units;
  for (const Drop& drop : drops) {
    if (!IsRewardKind(drop.reward_type, TemplateText::UNIT)) continue;
    if (!FindRow(units, &rows::RewardId::reward_id, drop.reward_id))
      units.push_back({drop.reward_id});
  }
  return units;
}

}  // namespace server
