// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/animation/channel.h"

#include "platform/engine/binder.h"
#include "platform/render/animation/field_value.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_sprite.h"

namespace {

using Kind = AnimatedProperty::Kind;

// Carries an animated opacity, so that the renderers' own colours stay the game's to set.
class AnimatedAlpha : public Visual {
 public:
  // Multiplies instead of assigning, so opacity already in the state carries through: 0.5 here on
  // 0.8 there gives 0.4. The clamp applies only to what is drawn, and the field keeps the value as
  // written.
  void Apply(DrawState& state) const override { state.alpha *= Clamp01(alpha); }
  void Bind(Binder& bind) override { BIND_FIELD(alpha); }

  float alpha = 1;
};

REGISTER_COMPONENT(AnimatedAlpha);

}  // namespace

// Binds once and remembers the result. If the path finds no object, or the object has no fitting
// component or field, the target stays empty and IsLive() is false, which a caller must check
// before it reads or writes.
Channel::Channel(SceneObject& root, const AnimatedProperty& property) : kind_(property.kind) {
  const Ref<SceneObject> object = property.path == "." ? root : root.FindDescendant(property.path);
  if (!object) return;

  if (kind_ == Kind::kField) {
    FindField(*object, property);
  } else if (kind_ == Kind::kAlpha) {
    // Binding alone may add this component to the object, with an alpha of 1 that changes nothing.
    SetTarget(object->GetOrAdd<AnimatedAlpha>().Get());
  } else if (kind_ == Kind::kSprite) {
    renderer_ = object->Get<SpriteRenderer>().Get();
    // A SpriteRenderer is preferred to a UISprite. A null renderer_ later tells ReadSprite and
    // WriteSprite to use the UISprite.
    SetTarget(renderer_ ? static_cast<Entity*>(renderer_) : object->Get<UISprite>().Get());
  } else {
    SetTarget(object.Get());
  }
}

// Sets both pointers together: target_ answers IsLive(), and object_ is what Target() casts
// without a check.
void Channel::SetTarget(Entity* target) {
  target_ = target;
  object_ = target;
}

void Channel::FindField(const SceneObject& object, const AnimatedProperty& property) {
  for (const auto& component : object.ComponentList()) {
    // Without a component name every component is searched, and the first with a usable field
    // wins.
    if (!property.component.empty() && component->TypeName() != property.component) continue;
    for (const BoundField& field : Binder::FieldsOf(*component)) {
      // A field of the right name whose type cannot be animated is passed over, and the search
      // goes on.
      if (field.name != property.field || !FieldValue::For(*field.type)) continue;
      SetTarget(component.get());
      // This points into the component, so it may be used only while target_ is live.
      field_ = field.value;
      fieldValue_ = FieldValue::For(*field.type);
      return;
    }
  }
}

// A sprite does not fit in a Vec4, so its kind reads as zero here and goes through ReadSprite
// instead.
Vec4 Channel::Read() const {
  switch (kind_) {
    case Kind::kPosition:
      return Vec4(Target<SceneObject>().LocalPosition(), 0);
    case Kind::kRotation:
      return Vec4(Target<SceneObject>().Rotation());
    case Kind::kScale:
      return Vec4(Target<SceneObject>().LocalScale(), 0);
    case Kind::kActive:
      return Vec4(Target<SceneObject>().IsActiveSelf() ? 1 : 0);
    case Kind::kAlpha:
      return Vec4(Target<AnimatedAlpha>().alpha);
    case Kind::kField:
      return fieldValue_->read(field_);
    case Kind::kSprite:
      break;
  }
  return Vec4(0);
}

void Channel::Write(Vec4 value) const {
  switch (kind_) {
    case Kind::kPosition:
      return Target<SceneObject>().SetLocalPosition(Vec2(value));
    case Kind::kRotation:
      return Target<SceneObject>().SetRotation(value.x);
    case Kind::kScale:
      // Only x and y are animated; the depth scale is set to 1 on each write.
      return Target<SceneObject>().SetLocalScale({value.x, value.y, 1});
    case Kind::kActive:
      return Target<SceneObject>().SetActive(value.x != 0);
    case Kind::kField:
      return fieldValue_->write(field_, value);
    case Kind::kAlpha:
      Target<AnimatedAlpha>().alpha = value.x;
      break;
    case Kind::kSprite:
      break;
  }
}

SpritePtr Channel::ReadSprite() const {
  return renderer_ ? renderer_->sprite : Target<UISprite>().GetSprite();
}

// Most frames show the sprite that is there already.
void Channel::WriteSprite(const SpritePtr& sprite) const {
  if (renderer_) {
    if (renderer_->sprite != sprite) renderer_->sprite = sprite;
  } else if (Target<UISprite>().GetSprite() != sprite) {
    Target<UISprite>().SetSprite(sprite);
  }
}
