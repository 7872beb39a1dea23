// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_rect.h"

// Orders, fades and clips its tree. Without a size it is as large as its object's widget, or else
// as the screen. At alpha 0 nothing in it is drawn or touched.
// Fields: those of UIRect, depth, alpha, clip.
class UIPanel : public UIRect {
 public:
  // A panel with a depth sorts its tree apart, among all panels of its camera. One without stays
  // in its place within the panel around it, and answers with that one's depth.
  int Depth() const;
  void SetDepth(int depth) { depth_ = depth; }
  bool HasDepth() const { return depth_.has_value(); }

  float Alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }
  Vec2 Size() const override;
  Rect LocalBounds() const override;

  void Apply(DrawState& state) const override;
  void Bind(Binder& bind) override;

  bool clip = false;
  // A scroll view moves its object one way and this the other, so the window stays in place.
  Vec2 clipOffset{0};

 private:
  std::optional<int> depth_;
  float alpha_ = 1;
};
