// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

// Posts the mouse, key or text event to Input. `density` is the pixels to a window point.
void PostSdlInput(const SDL_Event& event, float density);
