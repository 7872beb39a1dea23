// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/engine/component.h"

// Declares the view that ends a battle: ShowPanel takes the result and a callback, and timers or
// buttons later answer through that callback with an Event. The callback is kept until the next
// ShowPanel, so what it captures must live as long.
class BattleSpeedUpButton;
class UIButton;
class UILabel;
struct Answer;

// The banners at a battle's end, and the offer to continue a lost stage.
class ResultAnimation : public Component {
 public:
  // GIVEUP_GAME has two sources: the player's refusal, and the end of the banner for a loss
  // without an offer.
  enum class Event { COMPLETE_WIN_ANIMATION, CONTINUE_GAME, GIVEUP_GAME, CONTINUE_GAME_VIDEO };
  using callbackFunc = std::function<void(Event)>;

  void ShowPanel(bool bWin, callbackFunc callback);

  void Bind(Binder& bind) override;

 private:
  void Report(Event event) const;
  void CompleteWinAnimation() { Report(Event::COMPLETE_WIN_ANIMATION); }
  void CompleteRaidLoseAnimation() { Report(Event::GIVEUP_GAME); }
  void OnContinueYes();
  void OnContinueNo();
  void OnClickVideo();
  void RewardVideo();
  void UpdateTimeWatchVideo();
  void OnContinueYesVideo();
  static void ResponsServerTime(const Answer& answer);

  callbackFunc eventCallback_;
  Ref<SceneObject> winSet_;
  Ref<SceneObject> loseSet_;
  Ref<SceneObject> raidLoseSet_;
  Ref<UILabel> sealCountLabel_;
  Ref<BattleSpeedUpButton> speedUpButton_;
  Ref<UIButton> NoButton_;
};
