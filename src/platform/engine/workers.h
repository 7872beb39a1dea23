// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// A few threads beside the game's loop, for slow work that shares nothing with it while it runs,
// such as decoding a picture that a scene has just loaded. Jobs start in the order they were
// posted, but for those posted ahead of the rest. They live as long as the process, so a job must
// own whatever it touches.
namespace workers {

// More would only take cores from the loop and the graphics driver.
inline constexpr unsigned kMostThreads = 4;

void Post(std::function<void()> job);
// Before every job that waits, for work that the loop may soon wait for while a scene's pictures
// are queued, such as a tune that has started to play.
void PostAhead(std::function<void()> job);

}  // namespace workers
