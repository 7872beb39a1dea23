// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/reward_receipt.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/response_code.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"

// Handles both outcomes of handing out a reward: a refusal becomes a dialog, and a granted reward
// goes into the profile field of its kind. RewardRefusalCodes is the single list behind the codes
// that callers pass as handled and the test in ShowRewardRefusal, so the two cannot drift apart.
std::vector<int> RewardRefusalCodes() {
  using namespace ResponseCode;
  return {OVER_PLAYER_UNIT_COUNT, MAX_CLEAR_TICKET, MAX_HEART, MAX_RAID_HEART, MAX_SEAL, MAX_COIN};
}

bool ShowRewardRefusal(int result) {
  if (std::ranges::count(RewardRefusalCodes(), result) == 0) return false;
  // Too many units has its own message; the other five codes share the general one.
  const char* message = result == ResponseCode::OVER_PLAYER_UNIT_COUNT
                            ? Define::StringMessage::MAX_UNIT_COUNT
                            : Define::StringMessage::MAX_COUNT;
  DialogManager::Instance().AddDialog("DefaultOk", message);
  return true;
}

void ApplyReward(const NetworkCommClass::Reward& reward) {
  UserInfoManager& user = UserInfoManager::Instance();
  if (IsRewardKind(reward.reward_type, TemplateText::UNIT)) {
    // The new unit starts with no experience and a composition count of 0; only its level comes
    // from the reward.
    user.AddUnit(std::make_shared<PlayerUnitData>(reward.id, reward.unit_id, 0, reward.level, 0),
                 true);
  } else if (IsRewardKind(reward.reward_type, TemplateText::SEAL)) {
    user.TakeSeals(reward);
  } else if (IsRewardKind(reward.reward_type, TemplateText::COIN)) {
    // Only the free balance is replaced and the paid one stays, whereas TakeSeals copies both.
    user.FreeCoin = reward.coin_free;
  } else if (IsRewardKind(reward.reward_type, TemplateText::ITEM)) {
    user.SetItemsUser(reward.item_id, reward.count);
  } else if (IsRewardKind(reward.reward_type, TemplateText::HEART)) {
    user.Heart = reward.heart;
  } else if (IsRewardKind(reward.reward_type, TemplateText::RAID_HEART)) {
    user.RaidHeart = reward.raid_heart;
  } else if (IsRewardKind(reward.reward_type, TemplateText::CLEAR_TICKET)) {
    user.ClearTicket = reward.clear_ticket;
  }
}
