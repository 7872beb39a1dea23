// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/tree_builder.h"

#include "platform/engine/binder.h"
#include "platform/engine/template_expander.h"

namespace {

// The attributes of <object>.
struct ObjectAttributes {
  void Bind(Binder& bind) {
    BIND_FIELD(name);
    BIND_FIELD(at);
    BIND_FIELD(scale);
    BIND_FIELD(rotation);
    BIND_FIELD(active);
    BIND_FIELD(tag);
    BIND_FIELD(layer);
  }

  // These values stand for whatever the element leaves out, and ReadObjectAttributes copies them
  // over the object's own. An <object> with no attributes is thus named "object", has scale 1 and
  // is active.
  std::string name = "object";
  Vec3 at{0};
  Vec3 scale{1};
  float rotation = 0;
  bool active = true;
  std::string tag;
  std::string layer;
};

// "enabled" is not among the component's bound fields, so it joins them here as one more field
// that writes to a local. It starts from the current state, so an element that does not mention it
// changes nothing.
void ReadComponent(Component& component, const Element& element, AssetLibrary& assets) {
  bool enabled = component.IsEnabled();
  std::vector<BoundField> fields = Binder::FieldsOf(component);
  fields.push_back({"enabled", &enabled, [](void* to, auto text, const FieldContext& context) {
                      ParseField(*static_cast<bool*>(to), text, context);
                    }});
  ReadFields(fields, element, {component.Owner(), assets});
  // Comes after ReadFields, so the component already holds its read values when it is switched.
  component.SetEnabled(enabled);
}

}  // namespace

// MakeObjects builds the whole tree and lists each component with its element. Only then are the
// components' fields read, when all the objects they might refer to exist. The list holds bare
// pointers: root owns the components, and the caller's tree must stay unchanged until the loop
// ends.
std::shared_ptr<SceneObject> TreeBuilder::Read(const Element& tree, AssetLibrary& assets) {
  if (tree.name != "object") tree.Fail("a template's root must be an object");
  Unread unread;
  const auto root = MakeObjects(tree, assets, unread);
  for (const auto& [component, element] : unread) ReadComponent(*component, *element, assets);
  return root;
}

std::shared_ptr<SceneObject> TreeBuilder::MakeObjects(const Element& element, AssetLibrary& assets,
                                                      Unread& unread) {
  const auto object = std::make_shared<SceneObject>();
  // The element is rebuilt without its children, so that only the attributes are parsed as fields.
  // The children are components and nested objects, handled below.
  ReadObjectAttributes(*object, {element.name, element.where, element.attributes}, assets);
  for (const Element& child : element.children) {
    if (!IsComponentElement(child)) {
      Adopt(*object, MakeObjects(child, assets, unread));
      continue;
    }
    const auto component = MakeComponent(child.name);
    if (!component) child.Fail(fmt::format("there is no component <{}>", child.name));
    // Attached before its fields are read, since ReadComponent passes the component's owner on as
    // context.
    object->Attach(component);
    unread.emplace_back(component.get(), &child);
  }
  return object;
}

void TreeBuilder::ReadObjectAttributes(SceneObject& object, Element element, AssetLibrary& assets) {
  ObjectAttributes attributes;
  ParseFieldElement(attributes, element, {object, assets});
  object.name_ = attributes.name;
  object.position_ = attributes.at;
  object.scale_ = attributes.scale;
  // Only the turn about z can be set from a template, while CopyObjects takes over all the angles.
  object.angles_.z = attributes.rotation;
  object.activeSelf_ = attributes.active;
  object.tag_ = attributes.tag;
  object.layer_ = attributes.layer;
}

// The first pass records in copies which new object or component stands for which original.
// CopyFields needs that map complete, because a field may refer to a part of the tree that is
// copied later than its own component.
std::shared_ptr<SceneObject> TreeBuilder::Copy(const SceneObject& original) {
  CopyMap copies;
  Uncopied uncopied;
  const auto root = CopyObjects(original, copies, uncopied);
  for (const auto& [to, from] : uncopied) {
    CopyFields(Binder::FieldsOf(*to), Binder::FieldsOf(*from), copies);
  }
  return root;
}

std::shared_ptr<SceneObject> TreeBuilder::CopyObjects(const SceneObject& original, CopyMap& copies,
                                                      Uncopied& uncopied) {
  const auto copy = std::make_shared<SceneObject>();
  copies[&original] = copy.get();
  copy->name_ = original.name_;
  copy->position_ = original.position_;
  copy->scale_ = original.scale_;
  copy->angles_ = original.angles_;
  copy->activeSelf_ = original.activeSelf_;
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;

  for (const auto& owned : original.components_) {
    const Component& component = *owned;
    // Looked up by run-time type, as there is no element name to go by here. A type that
    // MakeComponent does not know stops the whole copy.
    const auto twin = MakeComponent(typeid(component));
    if (!twin) throw std::logic_error(component.TypeName() + " must be registered to be copied");
    twin->SetEnabled(component.IsEnabled());
    copy->Attach(twin);
    copies[&component] = twin.get();
    uncopied.emplace_back(twin.get(), &component);
  }
  for (const auto& child : original.children_) Adopt(*copy, CopyObjects(*child, copies, uncopied));
  return copy;
}

// The parent owns the child, and the child points back without owning, so the two do not keep each
// other alive. Children keep the order in which they are adopted.
void TreeBuilder::Adopt(SceneObject& parent, std::shared_ptr<SceneObject> child) {
  child->parent_ = &parent;
  parent.children_.push_back(std::move(child));
}
