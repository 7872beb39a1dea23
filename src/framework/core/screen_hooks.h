// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/open_shop.h"
#include "framework/player/player_unit_data.h"
#include "network/shared/define_enums.h"
#include "platform/engine/hook.h"

// What the framework asks of the screens above it. The screen that owns each one installs it when
// the program starts, beside its components' registration.
struct ScreenHooks {
  // Told of every scene that SceneManager has loaded (startup/tutorial).
  Hook<void(int level)> tutorialSceneLoaded{"ScreenHooks::tutorialSceneLoaded"};
  // Turns the open "ShopDlg" to a tab, or opens it there (shop/dialog).
  Hook<void(ShopTab tab, DialogBase::DialogCallback callback, Dialog::Option option)> openShop{
      "ScreenHooks::openShop"};
  // Fills a row of "PowerResultsDlg" with a unit that has grown (units/power_up).
  Hook<void(SceneObject& row, const UnitDataPtr& unit)> showPowerUpResult{
      "ScreenHooks::showPowerUpResult"};
  // Puts away the power-up scene's animation, where there is one (units/combine).
  Hook<void()> putAwayCombineAnimation{"ScreenHooks::putAwayCombineAnimation"};
  // Shows a unit's body picture on an object that carries a unit icon (pieces).
  Hook<void(SceneObject& icon, int unitId)> showUnitBody{"ScreenHooks::showUnitBody"};
  // The kind of the battle set up last (battle/flow), and fighting it again (battle_lobby/result).
  Hook<Define::BattleType()> battleType{"ScreenHooks::battleType"};
  Hook<void()> retryBattle{"ScreenHooks::retryBattle"};

  static ScreenHooks& Get() {
    static ScreenHooks hooks;
    return hooks;
  }
};
