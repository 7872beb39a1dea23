// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/pvp/pvp_battle_team_scroll_panel.h"

#include "battle_lobby/pvp/pvp_battle_lobby_scene_manager.h"
#include "battle_lobby/pvp/pvp_friend_item.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/friend_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "rules/content/friend_function.h"

// Builds one row for each friend in the shared player data and builds them again after a fresh
// fetch. Every rebuild goes through ClearItem, which also empties the lobby's choice, so no
// opponent stays chosen after their row is gone. RequestFriendAll stores the answer first, because
// the rows are read from the shared data and not from the answer.
void PvpBattleTeamScrollPanel::InitScrollView() {
  ClearItem();
  const UserInfoManager& user = UserInfoManager::Instance();
  int number = 0;
  for (const FriendInfoPtr& info : user.GetFriendList()) {
    const Ref<SceneObject> row = Instantiate(pvpBattleItemPrefab_, &uiGrid_->Owner());
    row->SetName("Opponent" + std::to_string(++number));
    row->Get<PvpFriendItem>()->InitItem(info->friendId_, info->nickname_, info->level_,
                                        user.GetFriendPhotoCornerRound(info->friendId_),
                                        info->pvpRemainSec_);
  }
  // The grid is laid out once all the rows exist, and only then does the view scroll back to its
  // start.
  uiGrid_->Reposition();
  uiGrid_->Owner().GetInParents<UIScrollView>()->ResetPosition();
}

void PvpBattleTeamScrollPanel::RequestFriendAll() {
  NetworkProcesser::Request<APIFriendAllRes>(APICommand::FRIEND_ALL, APIFriendAllReq{},
                                             FriendFunction::friend_all)
      .Then(Callback([this](const auto& answer) {
        if (!answer) return;
        ProfileFill::Friends(*answer);
        // The friend data is worth keeping even if the panel has gone; only the rows need it
        // alive.
        if (!IsDestroyed()) InitScrollView();
      }));
}

// The choice goes with the row that showed it.
void PvpBattleTeamScrollPanel::ClearItem() {
  uiGrid_->Owner().DestroyChildren();
  PvpBattleLobbySceneManager::Instance().SetEmptyFriendTeamPlayer();
}

void PvpBattleTeamScrollPanel::Bind(Binder& bind) {
  BIND_FIELD(pvpBattleItemPrefab_);
  BIND_FIELD(uiGrid_);
}

REGISTER_COMPONENT(PvpBattleTeamScrollPanel);
