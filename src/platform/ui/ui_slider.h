// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_progress_bar.h"

// A bar that the player sets by pressing or dragging on its object's widget.
// Fields: those of UIProgressBar, onRelease.
class UISlider : public UIProgressBar {
 public:
  void Bind(Binder& bind) override;

  Event onRelease;

 protected:
  void OnCreate() override;
  virtual void Grab(float along) { MoveTo(along); }
  virtual void MoveTo(float along) { SetValue(along); }

 private:
  void OnPress(bool pressed);
  void OnDragStart();
  void OnDrag();
  float PointerAlong() const;
};

// The bar of a scroll view. Its foreground is laid out over the whole track and drawn as the
// handle. The value is 0 at the top or the left; the direction is "down" unless it is set. Fields:
// those of UISlider, barSize.
class UIScrollBar : public UISlider {
 public:
  UIScrollBar() { direction = FillDirection::down; }

  void Bind(Binder& bind) override;

  float barSize = 1;  // the handle's share of the track

 private:
  void Show() override;
  void Grab(float along) override;
  void MoveTo(float along) override;
  float HandleSize() const;
  float HandleCentre() const;

  float grabbedAt_ = 0;
};
