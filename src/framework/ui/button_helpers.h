// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small conveniences for buttons. Each answers the click of its own object.

#include "platform/engine/component.h"

class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;

// An arrow beside a paged scroll view. It shows only while there is a page in its direction.
class ScrollArrowButton : public Component {
 public:
  enum class DIRECTION { LEFT, RIGHT };
  BOOST_DESCRIBE_NESTED_ENUM(DIRECTION, LEFT, RIGHT)

  void OnClick();
  void Bind(Binder& bind) override;

 private:
  void Update() override;
  bool HasMoreToSee() const;

  Ref<UIGrid> grid_;
  Ref<UIScrollView> scrollView_;
  DIRECTION dir = DIRECTION::LEFT;
  float alphaValue_ = 0.5f;
};

// Lets fast repeated taps make one sound. It goes after the sound's component.
class AutoOnclickSoundDisableInterval : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;
};

// Turns a toggle on.
class ToggleButtonSetHelper : public Component {
 public:
  void OnClick() { ForceClick(); }
  void ForceClick();
  void Bind(Binder& bind) override;

  Ref<UIToggle> targetToggle;
};

// Copies a label's text to the clipboard.
class UITextClipCopyButton : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> targetUilabel;
};
