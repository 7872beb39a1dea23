// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/raid/raid_challenger_panel.h"

#include "battle_lobby/raid/raid_display.h"
#include "battle_lobby/raid/raid_main_panel.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"

// Shows who is attacking the boss and counts that attack down. ShowPanel keeps a copy of the row
// and activates the object; from then on Update works the time out anew from the row's timeStamp,
// so no running counter is kept. When the time is over it reports to the parent, which answers by
// deactivating this object.
void RaidChallengerPanel::ShowPanel(Ref<RaidMainPanel> parentPanel, const rows::Raid& raiddata) {
  parentPanel_ = parentPanel;
  raidData_ = raiddata;
  Owner().SetActive(true);
  anotherChallengerNicknameLabel_->SetPlainText(raiddata.join_player_nickname);
  // The profile unit's picture is set first and stays unless a friend with the same nickname is
  // found below.
  anotherChallengerTexture_->picture =
      UnitPhoto::GetProfilePhoto(raiddata.join_player_profile_unit_id);

  // The row names the attacker by nickname alone.
  const UserInfoManager& user = UserInfoManager::Instance();
  for (const FriendInfoPtr& info : user.GetFriendList()) {
    if (info->nickname_ != raiddata.join_player_nickname) continue;
    anotherChallengerTexture_->picture = user.GetFriendPhoto(info->friendId_);
    anotherChallengerLvLabel_->SetText(FormatText("Lv.{0}", info->level_));
  }
}

void RaidChallengerPanel::Update() {
  const float remainTime =
      raidData_.join_remain_time - SecondsSinceListed(raidData_) - Time::Delta();
  const std::chrono::seconds left(static_cast<int>(std::max(remainTime, 0.0f)));
  // Minutes do not roll over into hours: 3725 seconds are shown as 62 and 5.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(left);
  anotherChallengerRemainTimeLabel_->SetText(
      FormatText(Define::StringMessage::MINUTE, minutes.count()) +
      FormatText(Define::StringMessage::SECOND, (left - minutes).count()));
  // The text is clamped at zero, but this test needs the unclamped value, which alone can fall
  // below it.
  if (remainTime < 0) parentPanel_->OnAnotherRaidChallengerTimeEnd();
}

void RaidChallengerPanel::Bind(Binder& bind) {
  BIND_FIELD(anotherChallengerTexture_);
  BIND_FIELD(anotherChallengerRemainTimeLabel_);
  BIND_FIELD(anotherChallengerNicknameLabel_);
  BIND_FIELD(anotherChallengerLvLabel_);
}

REGISTER_COMPONENT(RaidChallengerPanel);
