// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_remain_span.h"

#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "units/gacha/gacha_info.h"

// Turns the seconds left until a banner ends into the text of a label. Init asks for the server
// clock and keeps the difference to the end; Update does nothing until that answer is in, then
// counts down by frame time and rewrites the label.
std::string GachaRemainSpan::SpanText(double secondsLeft) {
  const TimeSpan left = TimeSpan::FromSeconds(secondsLeft + 1);
  // Floor, not a bare cast: 2 seconds past the end gives -1 second here, thus day -1 and the
  // closing text, where a cast would give day 0.
  const int days = static_cast<int>(std::floor(left.TotalDays()));
  if (days >= BOUND_SHOW_REMAIN_DAYS) return "";
  if (days >= 1) return FormatText("残り{0}日", days);
  if (days == 0) return FormatText("残り{0}時間", left.Hours());
  return "期間終了";
}

void GachaRemainSpan::Init(const GachaInfo& info) {
  backend::ReadServerTime().Then(WhileAlive([this, end = info.end_at](const auto& now) {
    if (!now) return CLog::Error(now.Failure().message);
    remainTime = (DateTime::Parse(end) - *now).TotalSeconds();
    isInit = true;
  }));
}

void GachaRemainSpan::Update() {
  if (!isInit) return;
  remainTime -= Time::Delta();
  label->SetText(SpanText(remainTime));
}

void GachaRemainSpan::Bind(Binder& bind) {
  BIND_FIELD(label);
}

REGISTER_COMPONENT(GachaRemainSpan);
