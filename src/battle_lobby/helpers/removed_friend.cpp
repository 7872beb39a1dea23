// SPDX-License-Identifier: GPL-3.0-or-later
// A friend who has been removed is offered neither as an opponent nor as a helper.
#include "battle_lobby/helpers/helper_scroll_panel.h"
#include "battle_lobby/pvp/pvp_battle_team_scroll_panel.h"
#include "pieces/piece_hooks.h"
#include "platform/engine/scene.h"

INSTALL_HOOKS(RemovedFriend) {
  PieceHooks::Get().friendRemoved.Install([] {
    const Ref<PvpBattleTeamScrollPanel> opponents = Scene::FindFirst<PvpBattleTeamScrollPanel>();
    if (opponents) opponents->InitScrollView();
    const Ref<HelperScrollPanel> helpers = Scene::FindFirst<HelperScrollPanel>();
    if (helpers) helpers->RefreshFriends();
  });
}
