// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ui/displays.h"

#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"

// Writes the currency bar's numbers into each counter's label; HeartDisplay also lights icons and
// shows a countdown.
void DisplayBase::SetValue(int value) {
  valueLabel_->SetText(std::to_string(value));
}

void DisplayBase::Bind(Binder& bind) {
  BIND_FIELD(valueLabel_);
  BIND_METHOD(OnClick);
}

void CoinDisplay::SetValue(int value) {
  // With 1500 coins and a subtraction of 300 it shows 1200; a changed subtraction is seen at the
  // next SetValue.
  valueLabel_->SetText(GroupDigits(value - subtraction_));
}

void SealDisplay::SetSeal(int seal) {
  valueLabel_->SetText(GroupDigits(seal));
}

void ClearTicketDisplay::SetClearTicket(int ticket) {
  valueLabel_->SetText(GroupDigits(ticket));
}

void HeartDisplay::SetHeart(int heartCount, int LeftSec) {
  const int icons = static_cast<int>(heart_.size());
  for (int i = 0; i < icons; ++i) heart_[i]->SetActive(i < heartCount);
  // With five icons, 7 hearts light all and show 2, while 3 hearts and 125 seconds left show 2:05.
  if (heartCount >= icons) {
    SetValue(heartCount - icons);
  } else {
    valueLabel_->SetText(FormatText("{0}:{1:00}", LeftSec / 60, LeftSec % 60));
  }
}

void HeartDisplay::Bind(Binder& bind) {
  DisplayBase::Bind(bind);
  BIND_FIELD(heart_);
}

REGISTER_COMPONENT(CoinDisplay);
REGISTER_COMPONENT(SealDisplay);
REGISTER_COMPONENT(ClearTicketDisplay);
REGISTER_COMPONENT(HeartDisplay);
