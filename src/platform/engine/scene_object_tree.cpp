// SPDX-License-Identifier: GPL-3.0-or-later
// A scene object's place: in the tree, and in the world.

#include "platform/engine/scene_object.h"
#include "platform/engine/stage.h"

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Stage::Get().roots;
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
  if (parent == parent_) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error("an object cannot contain itself");

  const auto self = Shared();
  std::erase(Siblings(), self);
  Stage::Get().Add(self, parent.Get());
}

void SceneObject::SetParentInPlace(Ref<SceneObject> parent) {
  const Vec3 position = Position();
  const Vec2 scale = WorldScale();
  SetParent(parent);
  SetPosition(position);

  const Vec2 inherited = parent ? parent->WorldScale() : Vec2(1);
  if (inherited.x != 0 && inherited.y != 0) SetLocalScale(Vec3(scale / inherited, scale_.z));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  }
  return children_[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  const auto self = std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get);
  return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  const auto self = Shared();
  auto& siblings = Siblings();
  std::erase(siblings, self);
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), self);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    if (const auto match = child->FindChild(path.substr(slash + 1))) return match;
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  std::vector<const SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (const auto match = queue[i]->FindChild(name)) return match;
    for (const auto& child : queue[i]->children_) queue.push_back(child.get());
  }
  return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Marks only this object. Its descendants see the change when they are next read, since their
// parent's world has a new stamp then: marking a figure's every part again in each step, after
// drawing had read them all, cost more than reading does.
void SceneObject::MarkMoved() {
  moved_ = true;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
  if (std::exchange(angles_, degrees) != degrees) MarkMoved();
}

// A detached object keeps the world it last had until it moves itself.
const Affine& SceneObject::LocalToWorld() const {
  static std::uint64_t lastStamp = 0;
  const Affine* above = parent_ ? &parent_->LocalToWorld() : nullptr;
  const bool aboveChanged = above && parent_->worldStamp_ != parentStamp_;
  if (std::exchange(moved_, false) || aboveChanged) {
    const Affine local = Affine::From(Vec2(position_), angles_, Vec2(scale_));
    toWorld_ = above ? *above * local : local;
    parentStamp_ = above ? parent_->worldStamp_ : 0;
    worldStamp_ = ++lastStamp;
  }
  return toWorld_;
}

// z only orders drawing, so it adds up without being scaled.
Vec3 SceneObject::Position() const {
  float z = 0;
  for (const SceneObject* object = this; object; object = object->parent_) z += object->position_.z;
  return Vec3(LocalToWorld().origin, z);
}

void SceneObject::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  const Vec2 local = parent_->WorldToLocal() * Vec2(position);
  SetLocalPosition(Vec3(local, position.z - parent_->Position().z));
}

Vec2 SceneObject::WorldScale() const {
  return parent_ ? parent_->WorldScale() * Vec2(scale_) : Vec2(scale_);
}
