// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/tutorial/tutorial_scenario.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace {

TutorialScenario ReadRow(std::string_view row) {
  const std::vector<std::string> fields = Split(row, ',');
  const auto number = [&](int index) { return ParseInt(fields.at(index)); };
  return {.id_ = number(0),
          .actionType_ = static_cast<Tutorial::ActionType>(number(1)),
          .dialogue_ = Split(fields.at(2), ';'),
          .focusObjectTag_ = fields.at(3),
          .focusCx_ = number(4),
          .focusCy_ = number(5),
          .focusCyOffset_ = number(6),
          .arrowDirection_ = static_cast<Tutorial::ArrowDirection>(number(7)),
          .bMaskStandBy_ = number(8) == 1,
          .standBySec_ = static_cast<float>(ParseDouble(fields.at(9))),
          .bTimeStop_ = number(10) == 1};
}

}  // namespace

// The row's sizes are given for a control at its authored size. A control that shows smaller, as
// the area cards do on a narrow screen, gets a hole of its own size, so that the hole's frame and
// its arrow keep off what lies beside it.
Rect TutorialScenario::HoleAround(Vec2 centre, Vec2 scale) const {
  const auto scaled = [](int units, float by) { return static_cast<int>(std::lround(units * by)); };
  const int width = scaled(focusCx_, scale.x);
  const int height = scaled(focusCy_, scale.y);
  return {std::trunc(centre.x - static_cast<float>(width / 2)),
          std::trunc(centre.y - static_cast<float>(height / 2 - scaled(focusCyOffset_, scale.y))),
          static_cast<float>(width), static_cast<float>(height)};
}

std::map<int, TutorialScenario> TutorialScenario::Read(std::string_view text) {
  std::map<int, TutorialScenario> steps;
  for (const std::string& row : Split(text, '\n')) {
    if (row.empty()) break;
    const TutorialScenario step = ReadRow(row);
    if (!steps.emplace(step.id_, step).second) throw std::invalid_argument("repeated step: " + row);
  }
  return steps;
}
