// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/panels/experience_progress_bar.h"

#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/ui/ui_progress_bar.h"

namespace {

// A full bar takes 50 steps of 0.01 seconds, so about half a second or more, however much
// experience the level needs.
constexpr float kBarsPerStep = 0.02f;
constexpr float kSecondsPerStep = 0.01f;
constexpr float kThousandths = 1000;

void Warn(std::string_view text) {
  CLog::Warning(fmt::format("ExperienceProgressBar - {}", text));
}

void Notify(ExperienceProgressBar::callbackFunc listener, int level) {
  // Calling an empty std::function throws, so callers may pass none.
  if (listener) listener(level);
}

}  // namespace

int ExperienceProgressBar::GetLevel() const {
  if (expTable_.empty()) Warn("GetLevel : Table Not Set");
  // Counts the entries not above the experience. With the table 0, 100, 250, a total of 99 gives
  // level 1 and exactly 100 gives level 2. A total below the first entry gives 0, as does an empty
  // table.
  return static_cast<int>(std::ranges::upper_bound(expTable_, nowExp_) - expTable_.begin());
}

bool ExperienceProgressBar::IsMaxLevel() const {
  return GetLevel() == (maxLevel_ > 0 ? maxLevel_ : std::ssize(expTable_));
}

bool ExperienceProgressBar::FindSlider() {
  uiProgressBar_ = Get<UIProgressBar>();
  return static_cast<bool>(uiProgressBar_);
}

// The bar may be asked before its first frame.
float ExperienceProgressBar::GetProgressBarValue() const {
  const Ref<UIProgressBar> bar = uiProgressBar_ ? uiProgressBar_ : Get<UIProgressBar>();
  return bar ? bar->Value() : 0;
}

// Needs a filled table, since back() on an empty one is undefined. SetExp tests for that, and
// AddExpWithAnimation leaves at level 0.
int ExperienceProgressBar::Clamped(int exp) const {
  const bool capped = maxLevel_ > 0 && maxLevel_ < std::ssize(expTable_);
  return std::min(exp, capped ? expTable_[maxLevel_] : expTable_.back());
}

// Each level counts as one bar, whatever its length.
float ExperienceProgressBar::BarsBetween(int from, int to) const {
  // With the table 0, 100, 300, going from 50 to 200 covers half of the first level and half of
  // the second, so the result is 1.
  float bars = 0;
  for (size_t level = 1; level < expTable_.size(); ++level) {
    const int low = expTable_[level - 1];
    const int high = expTable_[level];
    const int covered = std::min(to, high) - std::max(from, low);
    // Also skips a level of zero length, which would otherwise divide by zero.
    if (covered > 0) bars += static_cast<float>(covered) / static_cast<float>(high - low);
  }
  return bars;
}

void ExperienceProgressBar::SetExp(int exp) {
  if (expTable_.empty()) return Warn("SetExp : Table Not Set");
  if (!uiProgressBar_ && !FindSlider()) return Warn("SetExp : Not found Slider");

  nowExp_ = Clamped(exp);
  const int level = GetLevel();
  if (level == 0) return Warn("SetExp : Level Error");
  // At the highest level the bar is shown empty. Below it, the bar shows the share of the current
  // level already covered.
  uiProgressBar_->SetValue(IsMaxLevel() ? 0 : BarsBetween(expTable_[level - 1], nowExp_));
}

void ExperienceProgressBar::AddExpWithAnimation(int addExp, callbackFunc levelupCallback,
                                                callbackFunc completeCallback) {
  levelupCallback_ = std::move(levelupCallback);
  addExpCompleteCallback_ = std::move(completeCallback);
  levelAniBefore_ = GetLevel();
  // On this way out neither callback runs.
  if (levelAniBefore_ == 0) return Warn("SetExp : Level Error");

  // The total jumps to its final value here and only the bar lags behind. The animation therefore
  // gets a distance in bars, not in experience.
  const int from = std::exchange(nowExp_, Clamped(nowExp_ + addExp));
  StartTask(ProgressAnimation(BarsBetween(from, nowExp_)));
}

Task ExperienceProgressBar::ProgressAnimation(float plusValue) {
  if (!uiProgressBar_ && !FindSlider()) co_return Warn("SetExp : Not found Slider");
  const Ref<UIProgressBar> bar = uiProgressBar_;
  bPlayingAnimation_ = true;
  int level = levelAniBefore_;
  while (plusValue > 0) {
    const float step = std::min(plusValue, kBarsPerStep);
    plusValue -= step;
    float value = bar->Value() + step;
    // Rounding must not announce a level that the experience falls just short of.
    if (std::nearbyint(value * kThousandths) >= kThousandths && level < GetLevel()) {
      value -= 1;
      Notify(levelupCallback_, ++level);
    }
    bar->SetValue(value);
    co_await WaitSeconds(kSecondsPerStep);
  }
  Notify(addExpCompleteCallback_, level);
  bPlayingAnimation_ = false;
}

void ExperienceProgressBar::SkipAddExpAnimation() {
  // Clears the flag as it reads it, so a second skip does not run the callbacks again.
  if (!std::exchange(bPlayingAnimation_, false)) return;
  StopAllTasks();
  SetExp(nowExp_);
  const int level = GetLevel();
  // The running animation reports levels one by one; a skip makes a single call with the final
  // level, so going from 3 to 6 reports 6.
  if (level > levelAniBefore_) Notify(levelupCallback_, level);
  Notify(addExpCompleteCallback_, level);
}

REGISTER_COMPONENT(ExperienceProgressBar);
