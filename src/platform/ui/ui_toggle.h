// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"

// A check box, a radio button or a tab. It gives its object a tap area if there is none.
// Toggles form a radio group when they name the same group under the same panel with a depth.
// Fields: value, group, allowNone, activate, deactivate, onChange. Methods: SetValue.
class UIToggle : public Component {
 public:
  bool Value() const { return value_; }
  // A change runs onChange, after that of the toggle that it turns off. Code may always turn a
  // toggle off. The starting value runs no handlers.
  void SetValue(bool value);
  // The toggle of its group that is on, if any.
  Ref<UIToggle> CheckedInGroup() const;

  void Bind(Binder& bind) override;

  std::string group;
  bool allowNone = false;                    // a tap may turn the group's checked toggle off
  std::vector<Ref<SceneObject>> activate;    // shown while on: the check mark, a tab's page
  std::vector<Ref<SceneObject>> deactivate;  // shown while off
  Event onChange;                            // passes the value

 private:
  void OnCreate() override;
  void OnClick();
  std::vector<Ref<UIToggle>> Group() const;
  void ShowLinkedObjects();

  bool value_ = false;
};
