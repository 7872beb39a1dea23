// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/template.h"

#include "platform/engine/stage.h"
#include "platform/engine/template_expander.h"
#include "platform/engine/tree_builder.h"

namespace {

// Builds templates from documents and puts copies of object trees into the scene. Every way of
// instantiating goes through AddInactiveCopy; Place then sets the position and restores the active
// flag, which is what lets hooks run.
const SceneObject& RootOf(const TemplatePtr& original) {
  if (!original) throw std::invalid_argument("a missing template was instantiated");
  return original->Root();
}

Ref<SceneObject> AddInactiveCopy(const SceneObject& original, Ref<SceneObject> parent) {
  const auto copy = TreeBuilder::Copy(original);
  copy->SetName(original.Name() + "(Clone)");
  // Must come before Add, which refreshes the active state and would wake the copy under its
  // parent before it has its position.
  copy->SetActive(false);
  Stage::Get().Add(copy, parent.Get());
  // The local shared pointer ends here; the scene owns the copy from Add on.
  return copy.get();
}

// The copy sleeps until it stands in its place.
Ref<SceneObject> Place(const SceneObject& original, Ref<SceneObject> parent,
                       std::optional<Vec3> position) {
  const Ref<SceneObject> copy = AddInactiveCopy(original, parent);
  if (position) copy->SetPosition(*position);
  // The original's own flag is used, so a copy of an inactive object stays asleep.
  copy->SetActive(original.IsActiveSelf());
  return copy;
}

}  // namespace

// The document is expanded first, so the builder meets only objects and components.
Template::Template(const Element& document, AssetLibrary& assets)
    : root_(TreeBuilder::Read(ExpandTemplate(document, assets), assets)) {}

Template::~Template() {
  root_->Release();
}

Ref<SceneObject> Instantiate(const TemplatePtr& original, Ref<SceneObject> parent) {
  return Place(RootOf(original), parent, std::nullopt);
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
  return Place(original, parent, std::nullopt);
}

Ref<SceneObject> InstantiateAt(const TemplatePtr& original, Vec3 position,
                               Ref<SceneObject> parent) {
  return Place(RootOf(original), parent, position);
}

Ref<SceneObject> InstantiateInactive(const TemplatePtr& original, Ref<SceneObject> parent) {
  return AddInactiveCopy(RootOf(original), parent);
}
