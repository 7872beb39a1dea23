// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures.h"

#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

namespace figures {
namespace {

// A local static is built on first use, so a caller need not care about the order in which globals
// of other files are initialised.
std::map<std::string, double>& Measured() {
  static std::map<std::string, double> measured;
  return measured;
}

// Looks up with find, as operator[] would add a zero and make a measurement that was not made look
// like a real one.
std::optional<double> Get(const std::string& name) {
  const auto found = Measured().find(name);
  if (found == Measured().end()) return std::nullopt;
  return found->second;
}

// Empty if either measurement is absent or the lower one is not above zero, so that the table
// leaves the row out and nothing is divided by zero. With 0.9 ms for logic.200 and 0.3 ms for
// logic.50 it gives 3, within that row's target of 5.
std::optional<double> Ratio(const std::string& over, const std::string& under) {
  const auto top = Get(over);
  const auto bottom = Get(under);
  if (!top || !bottom || *bottom <= 0) return std::nullopt;
  return *top / *bottom;
}

// One row of the table. The value is a function because the row may be built before its
// measurements are known; it is called when the table is printed, and an empty result hides the
// row.
struct Figure {
  std::string what;
  std::string unit;
  // The highest value that still meets the target, or kNone. It is in the row's own unit, so for
  // an "x" row it is a ratio.
  double most;
  std::function<std::optional<double>()> value;
};

// A figure without a target is shown for what it is.
constexpr double kNone = std::numeric_limits<double>::infinity();

// A whole frame's median on a screen, and that median over the floor's drawing the same frames.
Figure ScreenMedian(const std::string& screen, const std::string& what) {
  // For "battle" this is "frame.battle.median". The lambda captures the string by value because it
  // is called long after this function has returned.
  const std::string median = "frame." + screen + ".median";
  return {what + ", median", "ms", kNone, [median] { return Get(median); }};
}

// The prefix turns "frame.battle.median" into "floor_frame.battle.median", in step with the
// "floor_frame." names under which CompareWholeFrames stores the floor's times. A median of 5.5 ms
// over a floor of 5 ms gives 1.1 and meets the 1.2.
Figure ScreenOverFloor(const std::string& screen, const std::string& what) {
  const std::string median = "frame." + screen + ".median";
  return {what + ", median over the floor's", "x", 1.2,
          [median] { return Ratio(median, "floor_" + median); }};
}

// A server call that lists other players: its median among 50,000 players, and that over its
// median among 1,000.
Figure ListMedian(const std::string& list, const std::string& what) {
  const std::string median = "lists." + list + ".50000";
  return {what + ", 50k players, median", "ms", kNone, [median] { return Get(median); }};
}

// Passes if fifty times the players cost at most half as much again: 30 ms over 20 ms is 1.5 and
// just meets it.
Figure ListGrowth(const std::string& list, const std::string& what) {
  const std::string prefix = "lists." + list;
  return {what + ", 50k players over 1k", "x", 1.5,
          [prefix] { return Ratio(prefix + ".50000", prefix + ".1000"); }};
}

// Rows print in this order. The names in Get and Ratio must match the ones passed to Measure
// letter for letter, such as "logic.200", which TimeSteps makes from its figure and its crowd. A
// name that matches nothing raises no error: its row just does not appear.
const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures{
      {"battle logic a frame, 200 units", "ms", 1, [] { return Get("logic.200"); }},
      {"battle logic, 200 units over 50", "x", 5, [] { return Ratio("logic.200", "logic.50"); }},
      {"drawn battle step, 50 units", "ms", kNone, [] { return Get("drawn_logic.50"); }},
      {"drawn battle step, 200 units", "ms", kNone, [] { return Get("drawn_logic.200"); }},
      {"drawn battle step, 400 units", "ms", kNone, [] { return Get("drawn_logic.400"); }},
      {"drawn battle step, 800 units", "ms", kNone, [] { return Get("drawn_logic.800"); }},
      {"drawn step over undrawn, 200 units", "x", 1.2,
       [] { return Ratio("drawn_logic.200", "logic.200"); }},
      {"paused step over undrawn, 200 units", "x", kNone,
       [] { return Ratio("paused_logic.200", "logic.200"); }},
      {"drawn step over paused, 200 units", "x", kNone,
       [] { return Ratio("drawn_logic.200", "paused_logic.200"); }},
      {"256 KB walked after a frame's wait over at once", "x", kNone,
       [] { return Ratio("walk.256.after_wait", "walk.256.straight"); }},
      {"1 MB walked after a frame's wait over at once", "x", kNone,
       [] { return Ratio("walk.1024.after_wait", "walk.1024.straight"); }},
      {"drawn step, 800 units over 200", "x", 4.4,
       [] { return Ratio("drawn_logic.800", "drawn_logic.200"); }},
      {"battle logic, minute ten over one, 100 units", "x", 1.5,
       [] { return Ratio("minute.10", "minute.1"); }},
      {"battle logic, minute ten over one, AI plays", "x", 1.5,
       [] { return Ratio("ai_minute.10", "ai_minute.1"); }},
      {"AI plays, a unit's cost, minute ten over one", "x", 1.5,
       [] { return Ratio("ai_minute.10.per_unit", "ai_minute.1.per_unit"); }},
      ScreenMedian("battle", "whole battle frame, 200 units"),
      ScreenOverFloor("battle", "whole battle frame"),
      {"whole battle frame, 95th percentile over median", "x", 1.5,
       [] { return Ratio("frame.battle.p95", "frame.battle.median"); }},
      {"whole battle frame, maximum", "ms", kNone, [] { return Get("frame.battle.max"); }},
      {"battle's drawing on the main thread over step", "x", 0.7,
       [] { return Get("draw_cpu_over_step.battle"); }},
      {"the graphics driver on the main thread over step", "x", kNone,
       [] { return Get("driver_cpu_over_step.battle"); }},
      {"busiest battle frame's cover", "screens", 4, [] { return Get("cover.battle"); }},
      ScreenMedian("lobby", "whole lobby frame"),
      ScreenOverFloor("lobby", "whole lobby frame"),
      ScreenMedian("units", "whole unit list frame"),
      ScreenOverFloor("units", "whole unit list frame"),
      {"drawing the still battle over the floor", "x", 1.5,
       [] { return Ratio("draw.battle", "floor.battle"); }},
      {"drawing the still unit list over the floor", "x", 1.5,
       [] { return Ratio("draw.units", "floor.units"); }},
      {"idle on the title, processor s a second", "s", kNone, [] { return Get("idle.title"); }},
      {"idle in the lobby, processor s a second", "s", kNone, [] { return Get("idle.lobby"); }},
      {"first frame from start over an empty window", "x", 3,
       [] { return Ratio("start.game", "start.window"); }},
      {"longest frame at a scene change", "ms", 100, [] { return Get("scene.longest"); }},
      {"returning player, title to lobby", "s", 5, [] { return Get("returning.seconds"); }},
      {"highest resident memory over 50 battles", "MB", 300, [] { return Get("memory.peak"); }},
      {"memory growth, battles 41-50 over 1-10", "MB", 5, [] { return Get("memory.growth"); }},
      ListMedian("helper", "helper list"),
      ListGrowth("helper", "helper list"),
      ListMedian("ranking_global", "endless ranking of all"),
      ListGrowth("ranking_global", "endless ranking of all"),
      ListMedian("ranking_friends", "endless ranking of friends"),
      ListGrowth("ranking_friends", "endless ranking of friends"),
      ListMedian("raid_all", "running raids"),
      ListGrowth("raid_all", "running raids"),
      ListMedian("raid_history", "finished raids"),
      ListGrowth("raid_history", "finished raids"),
      ListMedian("raid_record", "a raid's raiders"),
      ListGrowth("raid_record", "a raid's raiders"),
      ListMedian("friend_all", "friend list"),
      ListGrowth("friend_all", "friend list"),
  };
  return figures;
}

}  // namespace

// Overwrites, so when a case is repeated the table shows its last repetition, not a mean. The map
// has no lock, so measurements must come from one thread at a time.
void Measure(const std::string& name, double value) {
  Measured()[name] = value;
}

// Call it after the benchmarks have run, as main does, since the rows read the measurements at
// this moment. A missed target is only printed: nothing is returned, so the exit status does not
// tell of it.
void PrintTable() {
  // Zeroed first, so that if getloadavg fails, the line prints 0.0 and not stray values.
  double load[3]{};
  getloadavg(load, 3);
  // Null when the variable is unset, which is printed as "all". Main sets it before the benchmarks
  // run, unless the user already has.
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("\nload %.1f %.1f %.1f on %ld cores; the software renderer draws with %s threads\n",
              load[0], load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN), threads ? threads : "all");
  std::printf("%-50s %10s %10s\n", "figure", "measured", "target");
  for (const Figure& figure : Figures()) {
    const std::optional<double> value = figure.value();
    // A run with a filter measures only some of the names, so the other rows are skipped and not
    // shown as zero or missed.
    if (!value) continue;
    if (figure.most == kNone) {
      // The empty string fills the ten columns of the target, so that the unit stays in line with
      // the rows below that have one.
      std::printf("%-50s %10.3f %10s %s\n", figure.what.c_str(), *value, "", figure.unit.c_str());
      continue;
    }
    // A value equal to the target meets it. A NaN compares false and so prints as MISSED. The
    // seven columns of "<= " and a target such as 1.5 together fill the ten of the heading.
    std::printf("%-50s %10.3f %7s%.1f %s %s\n", figure.what.c_str(), *value, "<= ", figure.most,
                figure.unit.c_str(), *value <= figure.most ? "" : "MISSED");
  }
}

}  // namespace figures
