// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/engine/component.h"

class UILabel;

// The battle's pause window, which belongs to the scene and not to the dialog stack. In a raid it
// counts the time down, since that does not pause.
class BattlePauseDlg : public Component {
 public:
  using ChoiceCallback = std::function<void(const std::string& choice)>;

  static constexpr char kResume[] = "Resume";
  static constexpr char kExit[] = "Exit";
  static constexpr char kTimeOver[] = "TimeOver";

  // "mm:ss", and never below 00:00.
  static std::string ClockText(int seconds);

  void ShowPanel(ChoiceCallback callback);
  void ShowRaidPanel(ChoiceCallback callback, int remainTime);

  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void Close(const std::string& choice);
  void OnResumeClick();
  void OnRetireClick();
  void OnRetireConfirm(const std::string& id);

  bool bShowRemainTime_ = false;
  float curRemainTime_ = 0;
  Ref<UILabel> remainTimeLabel_;
  ChoiceCallback callbackFunc;
};
