// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace Tutorial {
enum class ActionType { NONE, SPEECH, STAND_BY, WAIT_TOUCH, REWARD, END };
// The side of the hole on which the arrow stands.
enum class ArrowDirection { UP, DOWN };
}  // namespace Tutorial

// One step of the tutorial: a row of "Text/Tutorial_Scenario", with its fields in this order.
struct TutorialScenario {
  // The rows up to the first empty one, by step. Throws when one is malformed.
  static std::map<int, TutorialScenario> Read(std::string_view text);

  // The hole of this row around a control centred at `centre`, in the units of the hole's layer,
  // where the control shows at `scale`. Its left and bottom edges fall on whole units.
  Rect HoleAround(Vec2 centre, Vec2 scale = Vec2(1)) const;

  int id_ = 0;
  Tutorial::ActionType actionType_ = Tutorial::ActionType::NONE;
  std::vector<std::string> dialogue_;
  std::string focusObjectTag_;  // what a hole points at, or what a speech keeps its bubble clear of
  int focusCx_ = 0;
  int focusCy_ = 0;
  int focusCyOffset_ = 0;
  Tutorial::ArrowDirection arrowDirection_ = Tutorial::ArrowDirection::UP;
  bool bMaskStandBy_ = false;
  float standBySec_ = 0;  // how long a stand-by lasts, or a hole takes to appear
  bool bTimeStop_ = false;
};
