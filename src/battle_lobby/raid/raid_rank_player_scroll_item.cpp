// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/raid/raid_rank_player_scroll_item.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/image_effecter.h"
#include "platform/engine/binder.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "units/friends/friend_team_info_panel.h"

namespace {

constexpr char medalFormat[] = "36_medal_{0:D2}";
constexpr int kLastMedal = 5;
constexpr int kLastStandInUnit = 9;

// The ranking carries no pictures, so a stranger gets one of the first units.
PicturePtr PictureOf(const std::string& playerId) {
  const UserInfoManager& user = UserInfoManager::Instance();
  if (const PicturePtr photo = user.GetFriendPhotoCornerRound(playerId)) return photo;

  CustomTextureCacheManager& units = CustomTextureCacheManager::Instance();
  // Drawn at random on each call, so the same stranger can have another picture the next time the
  // ranking is built.
  if (playerId != user.PlayerId)
    return units.GetUnitProfileTextureRoundCorner(Random::Range(1, kLastStandInUnit + 1));

  // Only the player's own entry gets this far. The social photo needs a login, a user record and a
  // loaded photo; if one of them is lacking, the profile unit is used.
  const FacebookManager& social = FacebookManager::Instance();
  const FacebookManager::User me = social.GetMyFacebookInfo();
  if (social.IsLogin() && me && me->photo_)
    return ImageEffecter::AlphaStamp(*me->photo_, *Resources().LoadPicture("Texture/roundCorner"));
  return units.GetUnitProfileTextureRoundCorner(user.ProfileUnitId);
}

}  // namespace

void RaidRankPlayerScrollItem::InitItem(int rank, const rows::RaidScore& field) {
  rankPlayerData_ = field;
  rankLabel_->SetText(std::to_string(rank));
  nameLabel_->SetPlainText(field.nick);
  scoreLabel_->SetText(FormatText("{0:N0}", field.score));

  // The table's size is the highest level: with 50 entries, level 49 shows its number and level 50
  // counts as the top.
  const bool isTopLevel = field.level >= std::ssize(UserInfoManager::Instance().userExpTable_);
  lvLabel_->SetText(isTopLevel ? "Lv.Max" : FormatText("Lv.{0}", field.level));
  // Exactly one of the number and the LvMax object is visible.
  lvLabel_->Owner().SetActive(!isTopLevel);
  LvMax->SetActive(isTopLevel);

  // Ranks from 5 on share the last medal: rank 2 gives 36_medal_02, and rank 8 gives 36_medal_05.
  medalSprite_->SetSpriteName(FormatText(medalFormat, std::min(rank, kLastMedal)));
  playerTexture_->picture = PictureOf(field.player_id);
}

void RaidRankPlayerScrollItem::OnClick() {
  FriendTeamInfoPanel::Open(rankPlayerData_.player_id, rankPlayerData_.nick, rankPlayerData_.level);
}

void RaidRankPlayerScrollItem::Bind(Binder& bind) {
  BIND_FIELD(rankLabel_);
  BIND_FIELD(nameLabel_);
  BIND_FIELD(lvLabel_);
  BIND_FIELD(scoreLabel_);
  BIND_FIELD(playerTexture_);
  BIND_FIELD(medalSprite_);
  BIND_FIELD(LvMax);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(RaidRankPlayerScrollItem);
