// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The counters of the currency bar.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

class UILabel;

class DisplayBase : public Component {
 public:
  virtual void SetValue(int value);
  void OnClick() { OnClickAction_.Run(); }
  void Bind(Binder& bind) override;

  Event OnClickAction_;

 protected:
  Ref<UILabel> valueLabel_;
};

class CoinDisplay : public DisplayBase {
 public:
  void SetValue(int value) override;
  // A price that is shown as paid before it is.
  void SetSubtraction(int value) { subtraction_ = value; }
  int GetSubtraction() const { return subtraction_; }

 private:
  int subtraction_ = 0;
};

class SealDisplay : public DisplayBase {
 public:
  void SetSeal(int seal);
};

class ClearTicketDisplay : public DisplayBase {
 public:
  void SetClearTicket(int ticket);
};

// Stamina as five icons, beside the time to the next point or the points beyond them.
class HeartDisplay : public DisplayBase {
 public:
  void SetHeart(int heartCount, int LeftSec);
  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<SceneObject>> heart_;
};
