// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/camera.h"
#include "platform/ui/ui_tween.h"
#include "platform/ui/ui_widget.h"

class UILabel;

// A piece of the interface that stays glued to a point of the world, such as a health gauge.
class FloatingElement : public Component {
 public:
  Ref<SceneObject> Target() const { return _target; }
  // Starts following, through the main camera.
  void SetTarget(Ref<SceneObject> target);
  void SpawnAt(Ref<SceneObject> target, Ref<SceneObject> parent, bool followTarget);
  void SpawnAt(Ref<SceneObject> target, Vec3 worldPosition, Ref<SceneObject> parent,
               bool followTarget);
  // Moves onto the target now.
  void Following();

  Vec3 Size() const { return Owner().LocalScale(); }
  void SetSize(Vec3 size) { Owner().SetLocalScale(size); }
  Color MyColor() const { return _widget->color; }
  void SetMyColor(Color color) { _widget->color = color; }
  int GetDepth() const { return _widget->depth; }
  void SetDepth(int depth) { _widget->depth = depth; }
  void CustomHeight(float height) { customHeight = height; }
  // The element's own position tween, which is added on first use.
  Ref<::TweenPosition> TweenPosition() { return Owner().GetOrAdd<::TweenPosition>(); }

  virtual void VirtualCreate();
  virtual void VirtualDestroy();
  void DestroyMe() { Owner().Destroy(); }
  void Bind(Binder& bind) override;

  bool FollowTarget = false;
  Ref<Camera> worldCamera;
  Ref<Camera> guiCamera;

 protected:
  virtual void OnAwake() {}
  virtual void OnUpdate() {}
  // False when a camera is missing.
  bool MoveOver(Vec3 worldPoint);

  Ref<UIWidget> _widget;
  Vec3 _worldPosition{0};

 private:
  void OnCreate() override;
  void Update() override { OnUpdate(); }
  void LateUpdate() override;

  Ref<SceneObject> _target;
  float customHeight = 0;  // in interface units
};

// A floating label.
class FloatingText : public FloatingElement {
 public:
  const std::string& Text() const;
  void SetText(std::string text);
  Color TextColor() const { return MyColor(); }
  void SetTextColor(Color color) { SetMyColor(color); }
  void SetEffectText(float outlineWidth, Color color = Color::Black());

 protected:
  virtual void OnTextChange() {}
};

// A text that rises, fades and goes back to its pool. Each new text restarts it and makes it grow.
class FlowText : public FloatingText {
 public:
  void VirtualDestroy() override;
  void Bind(Binder& bind) override;

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnTextChange() override;

  float lifeTime = 1;
  float fadeInStartTime = 0.7f;  // the share of its life before it fades
  float UpSpeed = 30;            // world units a second
  float curTime = 0;
  int textChangeCount = 0;
  Vec3 originalSize{1};
};
