// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/event.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

// A drop-down. A click opens its items under its widget as the object "Drop-down List", whose rows
// are named "Item0", "Item1" and so on. A tap elsewhere closes it.
// Fields: items, value, label, background, highlight, textColor, fontSize, rowHeight, padding,
// onChange.
class UIPopupList : public Component {
 public:
  const std::string& Value() const { return value_; }
  // Runs onChange, also for the same value.
  void SetValue(std::string value);
  void Open();
  void Close();
  bool IsOpen() const { return static_cast<bool>(list_); }

  void Bind(Binder& bind) override;

  std::vector<std::string> items;
  Ref<UILabel> label;  // shows the value
  SpritePtr background;
  SpritePtr highlight;  // behind the chosen row
  Color textColor = Color::Rgb(0x2b2147);
  float fontSize = 24;
  float rowHeight = 52;
  float padding = 12;
  Event onChange;  // passes the value

 private:
  void OnCreate() override;
  void OnDisable() override { Close(); }
  void OnClick();
  void AddBackdrop();
  void AddRow(int index, Vec2 listSize);
  Vec2 ListPosition(Vec2 listSize) const;

  std::string value_;
  Ref<SceneObject> list_;
};
