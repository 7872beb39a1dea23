// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the screens that make and end friendships have in common.

#include <functional>
#include <string>
#include <vector>

// The friends who count against the limit: neither the built-in ones nor mere followers.
int CountFriends();
// Only those can be removed.
bool IsRemovableFriend(const std::string& playerId);

// The codes with which the server may turn a friend request down, and what to say for each.
std::vector<int> FriendRefusalCodes();
// The two of them that are the other player's doing.
std::vector<int> OtherSideRefusalCodes();
const char* FriendRefusalText(int code);

// Removes the friend on the server and then from the profile, after which onRemoved runs.
void RemoveFriendship(const std::string& friendId, std::function<void()> onRemoved);
// Rebuilds the friend screen's list and count. False when that screen is not open.
bool RefreshFriendScreen();
