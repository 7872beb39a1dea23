// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/engine/hook.h"
#include "platform/engine/ref.h"

class SpriteRenderer;

// What the shared pieces and the screens ask of a screen above or beside them. The screen that
// owns each one installs it when the program starts, beside its components' registration.
struct PieceHooks {
  using FigureSprite = std::function<void(Ref<SpriteRenderer> renderer, float upScale)>;

  // Fetches a unit's battle figure and hands on its body's sprite and scale; not when the figure
  // cannot be loaded (battle/prefabs).
  Hook<void(int unitId, FigureSprite shown)> fetchFigureSprite{"PieceHooks::fetchFigureSprite"};
  // Forgets what the title and the beginner's missions keep of the account (startup/title).
  Hook<void()> forgetStartupData{"PieceHooks::forgetStartupData"};
  // Takes a friend who has just been removed out of the lobbies' lists of opponents and helpers,
  // where one is shown (battle_lobby/helpers).
  Hook<void()> friendRemoved{"PieceHooks::friendRemoved"};

  static PieceHooks& Get() {
    static PieceHooks hooks;
    return hooks;
  }
};
