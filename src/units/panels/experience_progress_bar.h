// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UIProgressBar;

// Shows the progress within a level on the bar of its object, and can fill it step by step.
class ExperienceProgressBar : public Component {
 public:
  using callbackFunc = std::function<void(int level)>;

  // Takes the bar of its own object; says whether there is one.
  bool FindSlider();
  // Entry i is the total at which level i + 1 begins.
  void SetTable(std::vector<int> table) { expTable_ = std::move(table); }
  // 0 is no cap.
  void SetMaxLevel(int level) { maxLevel_ = level; }
  void SetExp(int exp);
  void AddExp(int addExp) { SetExp(nowExp_ + addExp); }

  // During an animation this is already the final level. 0 means a bad table.
  int GetLevel() const;
  bool IsMaxLevel() const;
  float GetProgressBarValue() const;

  // Either callback may be empty. With nothing to fill, the second runs before this returns.
  void AddExpWithAnimation(int addExp, callbackFunc levelupCallback, callbackFunc completeCallback);
  void SkipAddExpAnimation();
  bool IsPlayingAnimation() const { return bPlayingAnimation_; }

  int nowExp_ = 0;

 private:
  void Start() override { FindSlider(); }
  int Clamped(int exp) const;
  float BarsBetween(int from, int to) const;
  Task ProgressAnimation(float plusValue);

  Ref<UIProgressBar> uiProgressBar_;
  std::vector<int> expTable_;
  int maxLevel_ = 0;
  int levelAniBefore_ = 0;
  bool bPlayingAnimation_ = false;
  callbackFunc levelupCallback_;
  callbackFunc addExpCompleteCallback_;
};
