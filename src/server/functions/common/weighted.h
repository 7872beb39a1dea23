// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "server/store/dice.h"

namespace server {

// One of the rows, each as likely as that member of it says.
template <class Row>
Row PickByWeight(Dice& dice, const std::vector<Row>& rows, int Row::* weight) {
  std::vector<std::int64_t> weights;
  for (const Row& row : rows) weights.push_back(row.*weight);
  return rows.at(dice.Weighted(weights));
}

}  // namespace server
