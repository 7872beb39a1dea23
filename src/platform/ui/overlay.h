// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/scene_object.h"

// Takes an object out of whatever clips it, and puts it above its screen without moving it.
void RaiseAboveScreen(SceneObject& object);
