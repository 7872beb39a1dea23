// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/argument.h"

class Component;

// A named node of the scene: a place in the tree, a transform and a list of components.
class SceneObject : public Entity {
 public:
  // A new, empty and active object.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // Cameras choose objects by layer. An object that names none is on its parent's.
  const std::string& Layer() const;
  const std::string& OwnLayer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }

  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself, with every ancestor, and in the scene rather than in a template.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // The object stays, and counts as a child, until the end of the frame.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyImmediately();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  // Takes the object's whole tree along into every later scene.
  void KeepAcrossScenes();

  // The tree.
  Ref<SceneObject> Parent() const { return parent_; }
  // Keeps the local transform.
  void SetParent(Ref<SceneObject> parent);
  // Keeps the place and the size that the object has in the world.
  void SetParentInPlace(Ref<SceneObject> parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws for a bad index.
  Ref<SceneObject> Child(int index) const;
  // A snapshot, which stays good while the tree changes.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Both see inactive objects too. A path is "Child/Grandchild"; the nearest descendant wins.
  Ref<SceneObject> FindChild(std::string_view path) const;
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  // Also true of the object itself.
  bool IsWithin(const SceneObject& ancestor) const;

  // The transform. y is up, and angles are degrees anticlockwise.
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 LocalAngles() const { return angles_; }
  void SetLocalAngles(Vec3 degrees);
  float Rotation() const { return angles_.z; }
  void SetRotation(float degrees) { SetLocalAngles({angles_.x, angles_.y, degrees}); }
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  Vec2 WorldScale() const;
  const Affine& LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

  // Components. On an active object, Add runs the created and enabled hooks before it returns.
  template <class T>
  Ref<T> Add() {
    const auto component = std::make_shared<T>();
    Attach(component);
    return component.get();
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  // These three start at the object itself.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> matches;
    for (Component* component : ComponentsInTree(includeInactive)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
    }
    return matches;
  }

  // Calls the bound method of that name on every component that has one; says whether any had.
  // An inactive object receives nothing.
  bool SendMessage(std::string_view method, const Argument& argument = {});

  // For walks that change nothing.
  const std::vector<std::shared_ptr<SceneObject>>& ChildList() const { return children_; }
  const std::vector<std::shared_ptr<Component>>& ComponentList() const { return components_; }
  std::vector<Component*> ComponentsInTree(bool includeInactive) const;

 private:
  friend class Stage;
  friend class Template;
  friend class TreeBuilder;

  std::shared_ptr<SceneObject> Shared();
  std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
  void Attach(std::shared_ptr<Component> component);
  void Detach(Component& component);
  void MarkMoved();
  void RefreshActive();
  void UpdateActiveFlags(std::vector<std::shared_ptr<Component>>& affected);
  void Release();

  // What every frame reads of every object, walking the tree and making its world, comes first: by
  // the next frame the object's memory has mostly left the cache, and the walk loads fewer lines.
  mutable bool moved_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool onStage_ = false;  // of a root: it is in the scene, not a template
  bool kept_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  SceneObject* parent_ = nullptr;
  // The world of the object, made again when its own place has changed (moved_) or its parent's
  // world has (a stamp other than parentStamp_). Stamps come from one counter and never repeat.
  mutable std::uint64_t worldStamp_ = 0;
  mutable std::uint64_t parentStamp_ = 0;
  mutable Affine toWorld_;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Vec3 position_{0};
  std::string layer_;
  Vec3 scale_{1};
  Vec3 angles_{0};
  std::string name_;
  std::string tag_;
};
