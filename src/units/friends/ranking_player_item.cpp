// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/ranking_player_item.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/image_effecter.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "units/friends/friend_team_info_panel.h"

namespace {

// Fills a ranking row and opens the team dialog for its player on a click. The photo depends on
// who the player is: the user's own comes from the social login, if there is one with a photo, and
// is stamped with a round-corner mask, or else from the profile unit. A friend's photo comes from
// the user's profile data, and other players get the picture of their profile unit. InitRankItem
// keeps a copy of the record, which OnClick later reads.
PicturePtr OwnPhoto() {
  const FacebookManager& social = FacebookManager::Instance();
  // Without a login this is null, which leads to the profile unit's picture below.
  const FacebookManager::User me = social.IsLogin() ? social.GetMyFacebookInfo() : nullptr;
  if (me && me->photo_) {
    return ImageEffecter::AlphaStamp(*me->photo_, *Resources().LoadPicture("Texture/roundCorner"));
  }
  return CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(
      UserInfoManager::Instance().ProfileUnitId);
}

PicturePtr PhotoOf(const RankingPlayerInfo& info) {
  const UserInfoManager& user = UserInfoManager::Instance();
  // Tested first, so the user's own row never reaches the friend lookup.
  if (info.is_me) return OwnPhoto();
  if (user.IsFriend(info.player_id)) return user.GetFriendPhotoCornerRound(info.player_id);
  return CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(
      info.profile_unit_id);
}

}  // namespace

void RankingPlayerItem::InitRankItem(int rank, const RankingPlayerInfo& info) {
  rankInfo_ = info;
  levelLabel_->SetText(FormatText("Lv.{0}", info.level));
  nameLabel_->SetPlainText(info.nickname);
  // The rank is the caller's figure; it is not taken from the record.
  rankLabel_->SetText(std::to_string(rank));
  scoreLabel_->SetText(FormatText("{0:N0}", info.score));
  // Found by name and not through Bind, so the template must keep a child called "Texture" that
  // carries a UITexture.
  Owner().FindChild("Texture")->Get<UITexture>()->picture = PhotoOf(info);
}

void RankingPlayerItem::OnClick() {
  FriendTeamInfoPanel::Open(rankInfo_.player_id, rankInfo_.nickname, rankInfo_.level);
}

void RankingPlayerItem::Bind(Binder& bind) {
  BIND_FIELD(levelLabel_);
  BIND_FIELD(nameLabel_);
  BIND_FIELD(rankLabel_);
  BIND_FIELD(scoreLabel_);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(RankingPlayerItem);
