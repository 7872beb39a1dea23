// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_test.h"

using WidgetGallery = GameTest;

// Plays one script of taps, typing and scrolling through the gallery scene at three screen shapes,
// from 4:3 to ultra-wide.
TEST_F(WidgetGallery, EveryControlCanBeUsedAtEveryScreenShape) {
  for (const auto& [width, height] : {std::pair(1024, 768), {1136, 640}, {2560, 1080}}) {
    Engine::Get().Resize(width, height);
    // Loading again undoes what the previous round tapped and typed.
    Scene::Load("Fixture/Gallery");
    Play(R"(
      wait 0.1
      tap Round
      tap Primary
      tap RadioB
      expect not object RadioA/Mark
      tap Name
      type ともり
      expect text "ともり"
      tap Category
      tap "不具合"
      expect not object Item0
      expect not text "おしらせ 7"
      wheel Row2 -10
      until text "おしらせ 7" 1
      tap PagesTab
      wheel PagesPage -1
      until text "その2" 1
    )");
  }
}
