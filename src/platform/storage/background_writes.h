// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// A thread of its own that writes files for the game's loop, so that a frame never waits for the
// disk. Writes are made one at a time, in the order they were posted.
namespace background_writes {

// Throws first what a write posted earlier failed with, if that was not yet thrown.
void Post(std::function<void()> write);
// Returns once every write posted so far has been made.
void Wait();

}  // namespace background_writes
