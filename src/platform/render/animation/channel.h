// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "platform/render/animation/track.h"

class SpriteRenderer;
struct FieldValue;

// Reads and writes one animated property of a live object.
class Channel {
 public:
  Channel(SceneObject& root, const AnimatedProperty& property);

  // False when the figure lacks the part, or has lost it.
  bool IsLive() const { return bool(target_); }
  AnimatedProperty::Kind GetKind() const { return kind_; }

  // These need a live part.
  Vec4 Read() const;
  void Write(Vec4 value) const;
  SpritePtr ReadSprite() const;
  void WriteSprite(const SpritePtr& sprite) const;

 private:
  void FindField(const SceneObject& object, const AnimatedProperty& property);
  void SetTarget(Entity* target);
  template <class T>
  T& Target() const {
    return static_cast<T&>(*object_);
  }

  AnimatedProperty::Kind kind_;
  Ref<Entity> target_;
  Entity* object_ = nullptr;            // the target, for a caller that has seen it live
  SpriteRenderer* renderer_ = nullptr;  // the target of a sprite, unless it is a UISprite
  void* field_ = nullptr;               // within the target
  const FieldValue* fieldValue_ = nullptr;
};
