// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "platform/time/date_time.h"

// The device's calendar clock and time zone. Tests and the play driver replace both.
class DeviceClock {
 public:
  static DateTime UtcNow();
  static DateTime Now();
  // How far local time is ahead of UTC at the given UTC instant.
  static std::chrono::minutes ZoneOffset(DateTime at);

  // Stops the clock at this instant. From then on only Advance moves it.
  static void SetVirtual(DateTime utc);
  // Moves the clock, whether it is stopped or running.
  static void Advance(double seconds);
  static void SetZone(std::chrono::minutes offset);
  // Returns to the system's clock and zone.
  static void UseSystem();
};
