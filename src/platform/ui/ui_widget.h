// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_rect.h"

// A rectangle of the interface. By itself it draws nothing and serves to size, fade or raise its
// children. At alpha 0 it can still be touched.
// Fields: those of UIRect, color, depth.
class UIWidget : public UIRect {
 public:
  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  void Apply(DrawState& state) const override;
  void Bind(Binder& bind) override;

  Color color;    // its alpha also fades the descendants
  int depth = 0;  // added to the ancestors'; equal depths go by the order in the tree

  // Set by buttons and bars, which so leave the colour and the size to the screen's own code.
  Color tint;
  Rect drawRegion{0, 0, 1, 1};

 protected:
  // Without the alpha, which the canvas already carries.
  Color DrawColor() const;
  Rect DrawBounds() const;
};

// A rectangle of plain colour.
class UIFill : public UIWidget {
 public:
  void Draw(Canvas& canvas) override;
};
