// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/scene_object.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"
#include "platform/engine/stage.h"

// Handles a node's lifetime, activity, components and messages. A node owns its children and
// components through shared pointers, while the pointers back to parent and owner are plain ones
// that must be cleared on removal. Whether it is active is stored, not computed on reading, so a
// change is pushed down the tree before any component hears of it. Creation and destruction go
// through the Stage, and Release then detaches the whole subtree.
Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  const auto object = std::make_shared<SceneObject>();
  object->name_ = std::move(name);
  Stage::Get().Add(object, parent.Get());
  return object.get();
}

std::shared_ptr<SceneObject> SceneObject::Shared() {
  return std::static_pointer_cast<SceneObject>(shared_from_this());
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

const std::string& SceneObject::Layer() const {
  static const std::string kDefault = "Default";
  // The nearest named layer upwards wins. The default is static because a reference to it is
  // returned.
  if (!layer_.empty()) return layer_;
  return parent_ ? parent_->Layer() : kDefault;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
  // Shared pointers keep the components alive while hooks run, even if one destroys another. All
  // flags below are settled before the first Refresh, so no hook sees a half-updated tree.
  std::vector<std::shared_ptr<Component>> affected;
  UpdateActiveFlags(affected);
  for (const auto& component : affected) component->Refresh();
}

void SceneObject::UpdateActiveFlags(std::vector<std::shared_ptr<Component>>& affected) {
  // The parent's flag is already up to date here, as the walk goes from the top down. Only a root
  // looks at onStage_.
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->active_ : onStage_);
  // An unchanged flag ends the descent, since the children depend on nothing else above them. A
  // child switched off itself thus shields its subtree when its parent is toggled.
  if (std::exchange(active_, active) == active) return;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (const auto& child : children_) child->UpdateActiveFlags(affected);
}

void SceneObject::Destroy() {
  // A repeated Destroy does nothing. DestroyAfter does not set the flag itself.
  if (!std::exchange(doomed_, true)) DestroyAfter(0);
}

void SceneObject::DestroyAfter(float gameSeconds) {
  Stage::Get().Doom(this, Time::Now() + gameSeconds);
}

void SceneObject::DestroyImmediately() {
  Stage::Get().DestroyNow(*this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
  kept_ = true;
  if (parent_) parent_->KeepAcrossScenes();
}

void SceneObject::Release() {
  // From here on UpdateActiveFlags can only give inactive.
  dying_ = true;
  for (const auto& child : children_) {
    // A child that is still held elsewhere may outlive this object, and its plain pointer would
    // dangle.
    child->parent_ = nullptr;
    child->Release();
  }
  for (const auto& component : components_) component->CutLifeline();
  CutLifeline();
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  // On an inactive object the component waits for RefreshActive. The owner must be set first,
  // since hooks may run here.
  if (active_) component->Refresh();
}

void SceneObject::Detach(Component& component) {
  component.CutLifeline();
  component.owner_ = nullptr;
  // Comes last because it may drop the last shared pointer and so free the component.
  std::erase_if(components_, [&](const auto& other) { return other.get() == &component; });
}

std::vector<Component*> SceneObject::ComponentsInTree(bool includeInactive) const {
  std::vector<Component*> components;
  const auto collect = [&](const auto& self, const SceneObject& object) -> void {
    for (const auto& component : object.components_) components.push_back(component.get());
    for (const auto& child : object.children_) {
      // Tests the child's own switch, not active_, which is false throughout a template. The
      // starting object's components are taken in any case.
      if (includeInactive || child->activeSelf_) self(self, *child);
    }
  };
  collect(collect, *this);
  return components;
}

bool SceneObject::SendMessage(std::string_view method, const Argument& argument) {
  if (!active_) return false;
  // The receivers are taken before any is called, so that a component that a handler adds does
  // not receive this message; only they are bound to reach the method.
  std::vector<std::shared_ptr<Component>> receivers;
  for (const auto& component : components_) {
    if (Binder::BindsMethod(*component, method)) receivers.push_back(component);
  }
  bool received = false;
  for (const auto& component : receivers) {
    // An earlier handler may have destroyed this component, so it is checked just before its call.
    // A handler that fails still counts as having received the message.
    const Binder::Call call = Binder::FindMethod(*component, method);
    if (!call || component->IsDestroyed()) continue;
    received = true;
    Guarded(*component, [&] { call(argument); });
  }
  return received;
}
