// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/scene_object.h"

class AssetLibrary;
struct Element;

// An object tree read from XML (docs/templates.md), from which copies are made. It lies outside the
// scene and no hook runs on it, but its components can be read.
class Template : public Asset {
 public:
  // Throws LoadError.
  Template(const Element& document, AssetLibrary& assets);
  ~Template() override;

  SceneObject& Root() const { return *root_; }
  template <class T>
  Ref<T> Get() const {
    return root_->Get<T>();
  }

 private:
  std::shared_ptr<SceneObject> root_;
};

// Copies a template, or a live object with its bound fields, into the scene as "Name(Clone)". The
// copy keeps the original's local transform. Its created and enabled hooks run before this returns,
// with the copy already in its place. An empty template throws.
Ref<SceneObject> Instantiate(const TemplatePtr& original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {});
// The same, at a position in the world.
Ref<SceneObject> InstantiateAt(const TemplatePtr& original, Vec3 position,
                               Ref<SceneObject> parent = {});
// The same, but no hook runs until the caller activates the copy.
Ref<SceneObject> InstantiateInactive(const TemplatePtr& original, Ref<SceneObject> parent = {});
