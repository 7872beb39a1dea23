// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How missions measure progress: by a counter, and for some within a day or a week.

#include "network/models/mission_models.h"
#include "platform/time/date_time.h"

// The counter that a mission's detail names exactly, or 0 when it names none.
int MissionCounter(const rows::MissionCounters& counters, std::string_view detail);

// A calendar day, or a week from Monday, in the device's zone.
struct MissionPeriod {
  // The ones in which a UTC instant lies.
  static MissionPeriod Day(DateTime now);
  static MissionPeriod Week(DateTime now);

  // Both ends belong to the period.
  bool Contains(DateTime utc) const;

  DateTime start;  // local readings
  DateTime end;
};
