// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Component;

// The steps of laying out the interface before each drawing, in order.
enum class LayoutStep { kCameras, kGrids, kAnchors, kScrolling, kBars };

// Runs the call in every frame in which the component is in effect. Within a step, parents come
// before their children.
void JoinLayout(Component& component, LayoutStep step, std::function<void()> call);
