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

std::map<int, TutorialScenario> TutorialScenario::Read(std::string_view text) {
  std::map<int, TutorialScenario> steps;
  for (const std::string& row : Split(text, '\n')) {
    if (row.empty()) break;
    const TutorialScenario step = ReadRow(row);
    if (!steps.emplace(step.id_, step).second) throw std::invalid_argument("repeated step: " + row);
  }
  return steps;
}
