// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UIGrid;

// The list of opponents: every friend and follower.
class PvpBattleTeamScrollPanel : public Component {
 public:
  void InitScrollView();
  // Fetches the friend list again and shows it.
  void RequestFriendAll();
  void ClearItem();

  void Bind(Binder& bind) override;

 private:
  void Start() override { InitScrollView(); }

  TemplatePtr pvpBattleItemPrefab_;
  Ref<UIGrid> uiGrid_;
};
