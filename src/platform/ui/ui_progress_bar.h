// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/event.h"
#include "platform/ui/ui_image.h"

// Shows a value from 0 to 1 with a foreground widget that is laid out at its full length.
// Fields: value, foreground, thumb, direction, onChange. Methods: SetValue.
class UIProgressBar : public Component {
 public:
  float Value() const { return value_; }
  // Clamps, and takes what is not a number as 0. A change runs onChange.
  void SetValue(float value);

  void Bind(Binder& bind) override;

  Ref<UIWidget> foreground;  // a filled image is cut off; anything else is shortened
  Ref<SceneObject> thumb;    // kept at the end of the value; needs no tap area
  FillDirection direction = FillDirection::right;
  Event onChange;  // passes the value

 protected:
  void OnCreate() override;
  virtual void Show();
  // Draws this stretch of the foreground, measured along the direction.
  void ShowSpan(float from, float to);
  void PlaceThumb(float along);
  // How far along the foreground a point of the world lies.
  float Along(Vec2 worldPoint) const;

 private:
  Ref<UIRect> Track() const;
  Vec2 PointAt(float along) const;

  float value_ = 0;
};
