// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_widget.h"

#include "platform/engine/binder.h"
#include "platform/render/canvas.h"

// Folds a widget's alpha and depth into the state it is drawn with, and works out the tinted
// colour and the part of the bounds that a fill paints.
void UIWidget::Apply(DrawState& state) const {
  state.alpha *= Clamp01(color.a);
  state.order += depth;
}

Color UIWidget::DrawColor() const {
  return Color{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1} * tint;
}

Rect UIWidget::DrawBounds() const {
  const Rect bounds = LocalBounds();
  // The region is in fractions: 0 to 0.25 of a width of 100 starting at 10 gives 10 to 35.
  return Rect::FromCorners(bounds.Min() + drawRegion.Min() * bounds.Size(),
                           bounds.Min() + drawRegion.Max() * bounds.Size());
}

void UIWidget::Bind(Binder& bind) {
  UIRect::Bind(bind);
  BIND_FIELD(color);
  BIND_FIELD(depth);
}

void UIFill::Draw(Canvas& canvas) {
  canvas.Fill(DrawBounds(), DrawColor());
}

REGISTER_COMPONENT(UIWidget);
REGISTER_COMPONENT(UIFill);
