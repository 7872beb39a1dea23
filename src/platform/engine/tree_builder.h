// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/field.h"
#include "platform/engine/scene_object.h"

// Makes object trees outside the scene. Both ways go in two passes, since a field may refer to an
// object that comes later.
class TreeBuilder {
 public:
  // From an expanded template. Throws LoadError.
  static std::shared_ptr<SceneObject> Read(const Element& tree, AssetLibrary& assets);
  static std::shared_ptr<SceneObject> Copy(const SceneObject& original);

 private:
  using Unread = std::vector<std::pair<Component*, const Element*>>;
  using Uncopied = std::vector<std::pair<Component*, const Component*>>;

  static std::shared_ptr<SceneObject> MakeObjects(const Element&, AssetLibrary&, Unread&);
  static std::shared_ptr<SceneObject> CopyObjects(const SceneObject&, CopyMap&, Uncopied&);
  static void ReadObjectAttributes(SceneObject& object, Element element, AssetLibrary& assets);
  static void Adopt(SceneObject& parent, std::shared_ptr<SceneObject> child);
};
