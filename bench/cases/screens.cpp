// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

namespace screens {
namespace {

// Brings a game to a given screen by playing scripts on it. The unit list also needs its units
// recorded first, followed by a restart, after which PlayedGame::Play carries on with the rest of
// the script.
constexpr int kCopiesOfEachUnit = 3;
constexpr int kKindsOfUnit = 30;

std::string ManyUnits() {
  std::string units;
  for (int i = 0; i < kKindsOfUnit * kCopiesOfEachUnit; ++i) {
    // Ids run on while the kinds repeat: i = 31 gives id 32 and unit_id 2.
    units += fmt::format(R"({}{{"id":{},"unit_id":{},"level":1,"exp":0,"sc_count":0}})",
                         i ? "," : "", i + 1, i % kKindsOfUnit + 1);
  }
  return R"({"field":[)" + units + "]}";
}

}  // namespace

void EnterUnitList(PlayedGame& game) {
  game.Play(fmt::format(R"(include tests/journeys/steps/advanced.play
record unit {}
restart
include tests/journeys/steps/enter.play
until tappable MenuButton
tap MenuButton
wait 0.5
tap UnitListButton
until tappable sortbutton
wait 1)",
                        ManyUnits()));
}

void EnterHomeLobby(PlayedGame& game) {
  game.Play("include tests/journeys/steps/home.play");
}

void EnterTitle(PlayedGame& game) {
  game.Play("include tests/journeys/steps/register.play");
}

}  // namespace screens
