#include "figures.h"

#include <map>
#include <optional>

namespace figures {
namespace {

std::map<std::string, double>& Measured() {
  static std::map<std::string, double> measured;
  return measured;
}

std::optional<double> Get(const std::string& name) {
  const auto found = Measured().find(name);
  if (found == Measured().end()) return std::nullopt;
  return found->second;
}

std::optional<double> Ratio(const std::string& over, const std::string& under) {
  const auto top = Get(over);
  const auto bottom = Get(under);
  if (!top || !bottom || *bottom <= 0) return std::nullopt;
  return *top / *bottom;
}

struct Figure {
  std::string what;
  std::string unit;
  double most;
  std::function<std::optional<double>()> value;
};

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures{
      {"battle logic a frame, 200 units", "ms", 1, [] { return Get("logic.200"); }},
      {"battle logic, 200 units over 50", "x", 5, [] { return Ratio("logic.200", "logic.50"); }},
      {"battle logic, minute ten over one, 100 units", "x", 1.5,
       [] { return Ratio("minute.10", "minute.1"); }},
      {"battle logic, minute ten over one, AI plays", "x", 1.5,
       [] { return Ratio("ai_minute.10", "ai_minute.1"); }},
      {"drawing the busiest battle over a bare loop", "x", 1.5,
       [] { return Ratio("draw.battle", "bare.battle"); }},
      {"drawing the unit list over a bare loop", "x", 1.5,
       [] { return Ratio("draw.units", "bare.units"); }},
      {"first frame over an empty window", "x", 3,
       [] { return Ratio("start.game", "start.window"); }},
      {"longest frame at a scene change", "ms", 100, [] { return Get("scene.longest"); }},
      {"returning player, title to lobby", "s", 5, [] { return Get("returning.seconds"); }},
      {"highest resident memory over 50 battles", "MB", 300, [] { return Get("memory.peak"); }},
      {"memory growth, battles 41-50 over 1-10", "MB", 5, [] { return Get("memory.growth"); }},
  };
  return figures;
}

}  // namespace

void Measure(const std::string& name, double value) {
  Measured()[name] = value;
}

void PrintTable() {
  std::printf("\n%-46s %10s %10s\n", "figure", "measured", "target");
  for (const Figure& figure : Figures()) {
    const std::optional<double> value = figure.value();
    if (!value) continue;
    std::printf("%-46s %10.3f %7s%.1f %s %s\n", figure.what.c_str(), *value, "<= ", figure.most,
                figure.unit.c_str(), *value <= figure.most ? "" : "MISSED");
  }
}

}  // namespace figures
