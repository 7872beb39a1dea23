// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A small window with a message and an OK button, for what must be told before the game's window
// can be had. Returns once it is closed, and at once when there is no display.
void ShowMessageBox(const std::string& title, const std::string& text);
