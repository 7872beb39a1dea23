// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/upgrade_price.h"

#include <cmath>

namespace {

constexpr int kPriceStep = 100;

}  // namespace

// Single precision and this order of operations decide prices that lie close to a step.
int UpgradePrice(int level) {
  const auto next = static_cast<float>(level + 1);
  const float curve = std::pow(next, 2.0f / next);
  const float ratio = std::pow(100.0f, curve) / std::pow(curve, 8.0f);
  const float exact = std::pow(next, 0.7f) * (ratio * next);
  return static_cast<int>(std::lround(exact)) / kPriceStep * kPriceStep + kPriceStep;
}
