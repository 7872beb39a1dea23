// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"

// What a script can see of the screen. A name may leave out "(Clone)", and a path may skip levels:
// "DefaultYesNo/Yes".

struct TouchPoint {
  std::string path;
  Vec2 point;
};

bool IsTextVisible(const std::string& text);
bool IsObjectActive(const std::string& path);
bool IsDialogOpen(const std::string& name);
bool IsTappable(const std::string& target);
// Every collider that a touch can reach now, the topmost first.
std::vector<TouchPoint> TouchPoints();
// The scene, its visible texts and what can be touched.
std::string DescribeScreen();

// The screen point of a target: a name or path, a "quoted text", or x,y in pixels from the top left
// as in a screenshot. Throws when the target is hidden, disabled or covered.
Vec2 AimAt(const std::string& target);
// The same for where a drag ends or the wheel turns, which need not be touchable.
Vec2 PointOf(const std::string& target);
