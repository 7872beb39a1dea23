// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time/time_span.h"

#include <cmath>
#include <stdexcept>

// Converts the whole seconds in integers and rounds only the fraction, so 1.25 becomes 10,000,000
// + 2,500,000 ticks.
TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongestSeconds = 4e11;  // More than the whole calendar.
  // The negated comparison also rejects NaN, for which every ordering test is false.
  if (!(std::abs(seconds) < kLongestSeconds)) throw std::out_of_range("The time span is too long");
  const double whole = std::trunc(seconds);
  const std::int64_t fraction = std::llround((seconds - whole) * kTicksPerSecond);
  return TimeSpan(static_cast<std::int64_t>(whole) * kTicksPerSecond + fraction);
}
