// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_toggle.h"

#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_panel.h"

namespace {

// The object of the nearest panel with a depth, or the root.
const SceneObject& ScreenOf(const SceneObject& object) {
  // The search begins at the parent, so a panel on the object itself does not count as its screen.
  const Ref<SceneObject> parent = object.Parent();
  if (!parent) return object;
  const Ref<UIPanel> panel = parent->Get<UIPanel>();
  return panel && panel->HasDepth() ? *parent : ScreenOf(*parent);
}

}  // namespace

void UIToggle::SetValue(bool value) {
  if (value_ == value) return;
  if (value) {
    // The others go off, and run their handlers, before this one goes on. This toggle may be in
    // the list too, but it is still off, so its own call returns at once.
    for (const Ref<UIToggle>& other : Group()) {
      if (other) other->SetValue(false);
    }
  }
  // A handler of the other toggle may have set this one already.
  if (std::exchange(value_, value) == value) return;
  // Done before onChange, so the handlers find the linked objects already switched.
  ShowLinkedObjects();
  onChange.Run(value);
}

Ref<UIToggle> UIToggle::CheckedInGroup() const {
  for (const Ref<UIToggle>& toggle : Group()) {
    if (toggle->value_) return toggle;
  }
  return {};
}

void UIToggle::OnCreate() {
  TapArea::Ensure(Owner());
  // SetValue does nothing for an unchanged value, so the starting state has to be applied here.
  ShowLinkedObjects();
}

void UIToggle::OnClick() {
  // In a group without allowNone, a tap on the checked toggle asks for true again and so changes
  // nothing.
  if (IsEnabled()) SetValue(!value_ || (!group.empty() && !allowNone));
}

std::vector<Ref<UIToggle>> UIToggle::Group() const {
  if (group.empty()) return {};
  const SceneObject& screen = ScreenOf(Owner());
  std::vector<Ref<UIToggle>> toggles = screen.GetAllInChildren<UIToggle>(true);
  // Drops toggles that name the same group but sit under a nested panel with its own depth.
  std::erase_if(toggles, [&](const Ref<UIToggle>& toggle) {
    return toggle->group != group || &ScreenOf(toggle->Owner()) != &screen;
  });
  return toggles;
}

void UIToggle::ShowLinkedObjects() {
  // Hiding comes first, so an object that is in both lists ends up shown.
  for (const Ref<SceneObject>& object : value_ ? deactivate : activate) {
    if (object) object->SetActive(false);
  }
  for (const Ref<SceneObject>& object : value_ ? activate : deactivate) {
    if (object) object->SetActive(true);
  }
}

void UIToggle::Bind(Binder& bind) {
  bind.Optional("value", value_);
  BIND_FIELD(group);
  BIND_FIELD(allowNone);
  BIND_FIELD(activate);
  BIND_FIELD(deactivate);
  BIND_FIELD(onChange);
  BIND_METHOD(OnClick);
  BIND_METHOD(SetValue);
}

REGISTER_COMPONENT(UIToggle);
