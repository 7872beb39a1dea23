// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/reward_dialogs.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/screen_hooks.h"
#include "framework/core/zeto_util.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/define.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

namespace {

using namespace Define::StringMessage;
using NetworkCommClass::Reward;

// Turns reward records into the words and pictures of three dialogs. The gift and mission dialogs
// work out gains by subtracting the profile's present totals from the record's new ones, so they
// read UserInfoManager while being filled. The stage bonus dialog writes to that same profile as
// it shows each reward. A kind that no branch knows gives an empty text in the first two and is
// passed over in the third.
constexpr Vec2 kWordsOnlyPosition{0, 27};

std::string UnitName(int unitId) {
  return UnitInfoManager::Instance().RequireUnitInfo(unitId).name;
}

std::string ItemName(int itemId) {
  return SkillItemMaster::SkillInfoList().at(itemId).name_;
}

// Seal and FreeSeal count as one sum: with 10 and 5 in the profile and 10 and 8 in the record, the
// gain is 18 - 15 = 3. Once the profile holds the new totals, the result is 0.
int SealGain(const Reward& reward) {
  const UserInfoManager& user = UserInfoManager::Instance();
  return reward.android_seal + reward.android_seal_free - user.Seal - user.FreeSeal;
}

int TicketGain(const Reward& reward) {
  return reward.clear_ticket - UserInfoManager::Instance().ClearTicket;
}

struct Announcement {
  std::string sprite;
  std::string text;
};

// Empty for a unit or an unknown kind.
Announcement AnnounceGain(const Reward& reward) {
  UserInfoManager& user = UserInfoManager::Instance();
  if (IsRewardKind(reward.reward_type, TemplateText::CLEAR_TICKET)) {
    return {"clear_pass_icon", FormatText(RECV_CLEAR_TICKET_REWAD, TicketGain(reward))};
  }
  if (IsRewardKind(reward.reward_type, TemplateText::SEAL))
    return {"dia_android", FormatText(RECV_SEAL_REWAD, SealGain(reward))};
  if (IsRewardKind(reward.reward_type, TemplateText::ITEM)) {
    // Here count is the new total, not the amount won: 7 in the record against 5 in the profile
    // announces 2.
    const int gain = reward.count - user.GetItemCount(reward.item_id);
    return {ZetoUtil::GetItemIdConvertSpriteName(reward.item_id),
            FormatText(RECV_ITEM_REWAD, ItemName(reward.item_id), gain)};
  }
  if (IsRewardKind(reward.reward_type, TemplateText::HEART))
    return {"petaro_red", FormatText(RECV_HEART_REWAD, reward.heart - user.Heart)};
  if (IsRewardKind(reward.reward_type, TemplateText::RAID_HEART)) {
    return {"petaro_raid",
            FormatText(RECV_RAID_HEART_REWAD_MISSION, reward.raid_heart - user.RaidHeart)};
  }
  // Compares the free coins alone; a change in any other coin balance does not enter the figure.
  if (IsRewardKind(reward.reward_type, TemplateText::COIN))
    return {"coin", FormatText(RECV_COIN_REWAD, reward.coin_free - user.FreeCoin)};
  return {};
}

// Coins, hearts and items use the count handed in, clear tickets the difference to the profile,
// and a unit is named without a number.
std::string MissionRewardText(const Reward& reward, int count) {
  // The larger figure wins: a count of 5 with a gain of 3 says 5. If the profile already holds the
  // new totals, the gain is 0 and the count still gives a sensible number.
  if (IsRewardKind(reward.reward_type, TemplateText::SEAL))
    return FormatText(RECV_SEAL_REWAD_MISSION, std::max(count, SealGain(reward)));
  if (IsRewardKind(reward.reward_type, TemplateText::COIN))
    return FormatText(RECV_COIN_REWAD_MISSION, count);
  if (IsRewardKind(reward.reward_type, TemplateText::HEART))
    return FormatText(RECV_HEART_REWAD_MISSION, count);
  if (IsRewardKind(reward.reward_type, TemplateText::UNIT))
    return FormatText(RECV_UNIT_REWARD_MISSION, UnitName(reward.unit_id));
  if (IsRewardKind(reward.reward_type, TemplateText::ITEM))
    return FormatText(RECV_ITEM_REWAD_MISSION, ItemName(reward.item_id), count);
  if (IsRewardKind(reward.reward_type, TemplateText::CLEAR_TICKET))
    return FormatText(RECV_CLEAR_TICKET_REWAD_MISSION, TicketGain(reward));
  return "";
}

}  // namespace

void RecvRewardDlg::SetRewardData(const Reward& reward) {
  // Units are shown as a texture and not as an atlas sprite, so they leave before AnnounceGain,
  // which has no entry for them.
  if (IsRewardKind(reward.reward_type, TemplateText::UNIT)) {
    ShowUnit(reward.unit_id);
    return SetComment(FormatText(RECV_UNIT_REWARD, UnitName(reward.unit_id)));
  }
  const auto [sprite, text] = AnnounceGain(reward);
  // An unknown kind has neither sprite nor text: no picture is switched on and the comment is set
  // to an empty string.
  if (!sprite.empty()) ShowSprite(sprite);
  SetComment(text);
}

void RecvRewardDlg::ShowUnit(int unitId) {
  contentTexture_->Owner().SetActive(true);
  contentTexture_->picture = CustomTextureCacheManager::Instance().GetUnitBodyTexture(unitId);
  // Without a picture there is no size to work from, so the widget keeps the one it had.
  if (!contentTexture_->picture) return;
  contentTexture_->SetSize(UnitPictureSize(contentTexture_->picture->Size()));
}

// The body at 80 % of its own size, in whole pixels, and no taller than most of the window's upper
// half.
Vec2 RecvRewardDlg::UnitPictureSize(Vec2 pictureSize) const {
  using namespace Define::Constants;
  const int maxHeight =
      static_cast<int>(backgroundSprite->Height() * 0.5f * UNIT_TEXTURE_TO_BG_SCALE);
  const int width = static_cast<int>(pictureSize.x * UNIT_BODY_TEXTURE_SCALEFIX);
  const int height = static_cast<int>(pictureSize.y * UNIT_BODY_TEXTURE_SCALEFIX);
  // A picture that fits keeps its scaled size; it is never enlarged to fill the space.
  if (height <= maxHeight) return {width, height};
  // The height is above the limit here, so the factor is below 1 and keeps the proportions. With a
  // limit of 400, a 500 x 1000 picture is first scaled to 400 x 800, then by 0.5 to 200 x 400.
  const float shrink = static_cast<float>(maxHeight) / static_cast<float>(height);
  return {static_cast<int>(shrink * static_cast<float>(width)), maxHeight};
}

void RecvRewardDlg::ShowSprite(const std::string& name) {
  contentSprite_->Owner().SetActive(true);
  contentSprite_->SetSpriteName(name);
  // Must follow the change of name, because the size is taken from the sprite now set.
  contentSprite_->MakePixelPerfect();
}

void RecvRewardDlg::AutoPowerUp() {
  UserInfoManager::Instance().MergeUnit(false, "gift", true);
}

void RecvRewardDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(contentSprite_);
  BIND_FIELD(contentTexture_);
  BIND_FIELD(backgroundSprite);
  BIND_METHOD(AutoPowerUp);
}

void RecvMissionBeginnerRewardDlg::SetRewardMissionData(const Reward& reward, int reward_count) {
  // This dialog sets no picture, so the label moves to the place meant for words alone.
  commentLabel_->Owner().SetLocalPosition(kWordsOnlyPosition);
  SetComment(MissionRewardText(reward, reward_count));
}

void RecvMissionBeginnerRewardDlg::AutoPowerUp() {
  UserInfoManager::Instance().MergeUnit(false, "mission", true);
}

void RecvMissionBeginnerRewardDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_METHOD(AutoPowerUp);
}

// There is one widget per kind but the list may repeat a kind: every item and unit is still
// entered in the profile, while the widget shows the last one.
void RewardClearDlg::InitReward(const std::vector<Reward>& rewards) {
  UserInfoManager& user = UserInfoManager::Instance();
  for (const Reward& reward : rewards) {
    // The kind is read from type here, whereas the other two dialogs read reward_type.
    if (IsRewardKind(reward.type, TemplateText::ITEM)) {
      rewardItem_->Owner().SetActive(true);
      rewardItem_->SetSpriteName(ZetoUtil::GetItemIdConvertSpriteName(reward.item_id));
      user.AddItemsUser(reward.item_id, reward.count);
    } else if (IsRewardKind(reward.type, TemplateText::UNIT)) {
      rewardUnitTexture->SetActive(true);
      ScreenHooks::Get().showUnitBody(*rewardUnitTexture, reward.unit_id);
      // The new unit enters the profile at level 1, with the record's id as its unique id.
      user.AddUnit(std::make_shared<PlayerUnitData>(reward.id, reward.unit_id, 0, 1, 0), true);
    } else if (IsRewardKind(reward.type, TemplateText::COIN)) {
      rewardCoin_->Owner().SetActive(true);
      // The label shows the amount won, while the profile takes over the new total: with 100 free
      // coins, a reward_count of 50 and a coin_free of 150, it reads 50 and the profile ends at
      // 150. Adding the total would count the old coins twice.
      rewardCoinCount_->SetText(std::to_string(reward.reward_count));
      user.FreeCoin = reward.coin_free;
    }
  }
}

void RewardClearDlg::OnTouchLoadLobbyScene() {
  UserInfoManager::Instance().MergeUnit(true, "battle", true);
}

void RewardClearDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(rewardCoin_);
  BIND_FIELD(rewardCoinCount_);
  BIND_FIELD(rewardItem_);
  BIND_FIELD(rewardUnitTexture);
  BIND_METHOD(OnTouchLoadLobbyScene);
}

REGISTER_COMPONENT(RecvRewardDlg);
REGISTER_COMPONENT(RecvMissionBeginnerRewardDlg);
REGISTER_COMPONENT(RewardClearDlg);
