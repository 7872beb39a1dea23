// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time/device_clock.h"

#include <ctime>
#include <optional>

namespace {

// Gives the time as a base plus an offset: the base is the stopped instant when one is set and the
// system clock otherwise, and Advance adds to the offset in both cases. SetVirtual clears the
// offset, so earlier advances do not shift the new instant. The fixed zone is independent of both
// and lasts until UseSystem.
std::optional<DateTime> virtualStart;
std::optional<std::chrono::minutes> fixedZone;
TimeSpan advanced;

DateTime SystemNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(0) +
         TimeSpan::FromTicks(std::chrono::floor<Ticks>(sinceEpoch).count());
}

}  // namespace

DateTime DeviceClock::UtcNow() {
  return (virtualStart ? *virtualStart : SystemNow()) + advanced;
}

DateTime DeviceClock::Now() {
  return UtcNow().ToLocal();
}

std::chrono::minutes DeviceClock::ZoneOffset(DateTime at) {
  if (fixedZone) return *fixedZone;
  const std::time_t instant = at.UnixSeconds();
  std::tm local{};
  localtime_r(&instant, &local);
  // tm_gmtoff counts seconds east of UTC, so zones ahead of UTC come out positive.
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

void DeviceClock::SetVirtual(DateTime utc) {
  virtualStart = utc.WithKind(DateTimeKind::Utc);
  advanced = {};
}

void DeviceClock::Advance(double seconds) {
  advanced = advanced + TimeSpan::FromSeconds(seconds);
}

void DeviceClock::SetZone(std::chrono::minutes offset) {
  fixedZone = offset;
}

void DeviceClock::UseSystem() {
  virtualStart.reset();
  fixedZone.reset();
  advanced = {};
}
