// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The event stages come back every year. Their title table leaves the period empty; the server
// writes into each such row the period of this year or the next that has not yet ended, so that
// every reader, the game's list and the battles alike, sees plain dates that are true on the day.

#include <string>
#include <string_view>

#include "network/models/stage_models.h"
#include "platform/time/date_time.h"
#include "server/functions/context.h"

namespace server {

// The days of every year on which an event opens and has closed, in a zone of its own.
struct EventSeason {
  static constexpr std::string_view kTable = "event_season";
  int event_id = 0;
  std::string opens;  // "MM-dd", the first day
  // "MM-dd", the first day after, which may fall in the next year; on the opening day, a year on.
  std::string closes;
  int zone_minutes = 0;
};
BOOST_DESCRIBE_STRUCT(EventSeason, (), (event_id, opens, closes, zone_minutes))

// A period in UTC, both ends included, as the title data states it.
struct EventPeriod {
  DateTime start;
  DateTime end;
};

// The season's period that is running at `now` or, when none is, the next one.
EventPeriod PeriodAround(const EventSeason& season, DateTime now);

// Whether the season of that event runs at the call's time.
bool IsInSeason(const Context& context, int eventId);

// The title table "event_stage" with each period as it stands at the call's time. A row that gives
// its dates keeps them; one that leaves them empty must have a season.
EventStage EventStagesNow(const Context& context);

}  // namespace server
