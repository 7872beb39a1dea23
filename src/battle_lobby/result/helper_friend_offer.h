// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Asks whether the paid helper of the last battle is to become a friend, at the price of a video.
// `onAnswered` runs on either answer, and at once when there is nobody to ask about or no room.
void OfferHelperAsFriend(std::function<void()> onAnswered);
