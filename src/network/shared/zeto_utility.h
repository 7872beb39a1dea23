// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "network/models/stored_data.h"

// Grants within the caps, short identifiers and the nickname check.
namespace ZetoUtility {

// Eight hexadecimal digits that stand for the text.
std::string gen_key(std::string_view text);

std::string Base64Encode(std::string_view text);
// None for a text that is not padded Base64.
std::optional<std::string> Base64Decode(std::string_view base64);

// Tests the characters only. The length is the caller's to test.
bool is_valid_nickname(std::string_view nickname);

// Each gives as much of the amount as still fits under the cap, and never less than 0. They go
// without the two leading underscores of their established names, which C++ keeps for itself.
int check_max_coin(const UserData& record, int amount);
int check_max_seal(const UserData& record, int amount);
int check_max_heart(const UserData& record, int amount);
int check_max_raid_heart(const UserData& record, int amount);
int check_clear_ticket(const UserData& record, int amount);
int check_max_item(const UserData& record, int itemId, int amount);

// Grants one reward of a kind such as TemplateText::COIN, in either letter case. The option is a
// TemplateText::REWARD_OPTION and the reason one of TemplateText::GIFT's sources. Only a unit needs
// title data, as PlayerUtility::add_unit does. A refusal throws RuleError and changes nothing.
void reward(UserData& record, const TitleData& titles, std::string_view rewardType, int rewardId,
            int rewardCount, int rewardOption, std::string_view reason);

}  // namespace ZetoUtility
