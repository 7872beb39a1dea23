// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle_lobby/helpers/helper_row.h"

// A friend's row. A friend helps for free, once a day.
class FriendScrollItem : public HelperRow {
 public:
  void InitFriendItem(IBattleLobbySelectHelperTeam* manager, std::string id,
                      const std::string& nick, int level, PicturePtr tex, int remainMinute);
  bool IsEnableUse() const { return Get<HelperRestView>()->IsEnableUse(); }

  void Bind(Binder& bind) override;

 private:
  void RewardVideo();
  void EndRestOnBackend(const std::string& tag);

  bool isActive = false;  // a friend who has never helped on this device needs no rest
};
