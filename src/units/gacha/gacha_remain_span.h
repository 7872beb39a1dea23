// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

struct GachaInfo;
class UILabel;

// Counts down to the closing of a banner, once that is near.
class GachaRemainSpan : public Component {
 public:
  static constexpr int BOUND_SHOW_REMAIN_DAYS = 60;

  static std::string SpanText(double secondsLeft);

  void Init(const GachaInfo& info);
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Ref<UILabel> label;
  double remainTime = 0;
  bool isInit = false;
};
