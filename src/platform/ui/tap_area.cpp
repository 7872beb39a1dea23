// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/tap_area.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_rect.h"

// Works out the touchable rectangle from an explicit size or else the widget's own rectangle, then
// shifts it by the offset and pads it.
void TapArea::Ensure(SceneObject& object) {
  if (!object.Get<Collider>()) object.Add<TapArea>();
}

Rect TapArea::LocalBounds() const {
  const Ref<UIRect> rect = size ? nullptr : UIRect::On(Owner());
  const Rect bounds = rect ? rect->LocalBounds() : Rect::Around(Vec2(0), size.value_or(Vec2(0)));
  // Padding counts twice on each axis: 100 by 40 with padding 10 becomes 120 by 60.
  return Rect::Around(bounds.Center() + offset, bounds.Size() + Vec2(2 * padding));
}

void TapArea::Bind(Binder& bind) {
  Collider::Bind(bind);
  BIND_FIELD(size);
  BIND_FIELD(offset);
  BIND_FIELD(padding);
}

REGISTER_COMPONENT(TapArea);
