// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The day of rest that a helper takes after a battle, as this device remembers it.
namespace HelperRest {

// For the helper of a battle that has been accepted; the empty id is nobody.
void Begin(const std::string& helperId);

// Whether a video has ended the friend's rest; none for a friend who has never helped here.
std::optional<bool> IsFriendWoken(const std::string& friendId);
void WakeFriend(const std::string& friendId);

// None for a side-kick who has never helped here.
std::optional<int> SideKickMinutesLeft(const std::string& helperId);
void WakeSideKick(const std::string& helperId);

}  // namespace HelperRest
