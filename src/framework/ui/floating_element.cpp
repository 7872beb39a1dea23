// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ui/floating_element.h"

#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/pool/spawn_pool.h"
#include "platform/ui/ui_label.h"

namespace {

// Places interface elements over points of the game world by projecting from the world camera to
// the GUI camera. SpawnAt sets target, parent and first position; LateUpdate then follows the
// target, if asked to, until it is gone. FloatingText adds a label, and FlowText a rise, a fade
// and a timed end. FlowText's VirtualDestroy resets the state and returns the object to its pool,
// so whatever a run changes must be restored there.
constexpr int maxSizeCount = 13;
constexpr int DEFAULT_DEPTH = 13;
constexpr float kGrowthPerChange = 1.05f;

}  // namespace

void FloatingElement::OnCreate() {
  if (!_widget) _widget = Get<UIWidget>();
  if (_target) SetTarget(_target);
  OnAwake();
}

void FloatingElement::SetTarget(Ref<SceneObject> target) {
  _target = std::move(target);
  FollowTarget = true;
  worldCamera = Camera::Main();
  if (!worldCamera) CLog::Log("worldCamera is NULL");
  if (!_target) CLog::Log("_target is NULL");
  Owner().SetActive(true);
}

void FloatingElement::SpawnAt(Ref<SceneObject> target, Ref<SceneObject> parent, bool followTarget) {
  SpawnAt(target, target->Position(), std::move(parent), followTarget);
}

void FloatingElement::SpawnAt(Ref<SceneObject> target, Vec3 worldPosition, Ref<SceneObject> parent,
                              bool followTarget) {
  // Goes first because it turns FollowTarget on, which the caller's choice below must override.
  SetTarget(std::move(target));
  if (!worldCamera && _target) worldCamera = Camera::Showing(*_target);
  Owner().SetParent(std::move(parent));
  Owner().SetLocalScale(Vec3(1));
  FollowTarget = followTarget;
  _worldPosition = worldPosition;
  MoveOver(worldPosition);
}

bool FloatingElement::MoveOver(Vec3 worldPoint) {
  if (!guiCamera) guiCamera = Camera::Showing(Owner());
  if (!worldCamera || !guiCamera) return false;
  Owner().SetPosition(Vec3(worldCamera->ProjectTo(*guiCamera, worldPoint), 0));
  return true;
}

void FloatingElement::Following() {
  if (!_target || !MoveOver(_target->Position())) return CLog::Log("Following Error?");
  // MoveOver has just set the position afresh, so the height is added once and does not pile up
  // from frame to frame.
  Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, customHeight, 0));
}

void FloatingElement::LateUpdate() {
  if (!FollowTarget) return;
  if (_target) return Following();
  FollowTarget = false;
  VirtualDestroy();
}

void FloatingElement::VirtualCreate() {
  CLog::Log("create");
  Owner().SetActive(true);
}

void FloatingElement::VirtualDestroy() {
  Owner().SetActive(false);
}

void FloatingElement::Bind(Binder& bind) {
  BIND_OPTIONAL(_widget);
  BIND_OPTIONAL(_target);
  BIND_OPTIONAL(worldCamera);
  BIND_OPTIONAL(guiCamera);
  BIND_FIELD(customHeight);
}

const std::string& FloatingText::Text() const {
  return Get<UILabel>()->Text();
}

void FloatingText::SetText(std::string text) {
  Get<UILabel>()->SetText(std::move(text));
  OnTextChange();
}

void FloatingText::SetEffectText(float outlineWidth, Color color) {
  Get<UILabel>()->outline = outlineWidth;
  Get<UILabel>()->outlineColor = color;
}

void FlowText::OnAwake() {
  originalSize = Size();
}

void FlowText::OnTextChange() {
  curTime = 0;
  // The first 12 changes each enlarge the text by 5 percent, to about 1.8 times in all; from the
  // 13th on it keeps its size.
  if (++textChangeCount < maxSizeCount) SetSize(Size() * kGrowthPerChange);
}

void FlowText::OnUpdate() {
  curTime += Time::Delta();
  if (!FollowTarget) {
    _worldPosition.y += Time::Delta() * UpSpeed;
    MoveOver(_worldPosition);
  }
  // fadeInStartTime is a share of the lifetime: with lifeTime 2 and a share of 0.5, the fade
  // starts at 1 second and alpha is 0.5 at 1.5 seconds.
  const float fadeStart = lifeTime * fadeInStartTime;
  if (curTime > fadeStart) _widget->SetAlpha(1 - (curTime - fadeStart) / (lifeTime - fadeStart));
  if (curTime > lifeTime) VirtualDestroy();
}

void FlowText::VirtualDestroy() {
  FloatingText::VirtualDestroy();
  curTime = 0;
  textChangeCount = 0;
  FollowTarget = false;
  _widget->SetAlpha(1);
  SetSize(originalSize);
  SetDepth(DEFAULT_DEPTH);
  // Comes last, so that the object is back to full alpha, first size and default depth before the
  // pool can hand it out again.
  SpawnPool::Named("OtherPool").Despawn(Owner());
}

void FlowText::Bind(Binder& bind) {
  FloatingText::Bind(bind);
  BIND_FIELD(lifeTime);
  BIND_FIELD(fadeInStartTime);
  BIND_FIELD(UpSpeed);
}

REGISTER_COMPONENT(FloatingElement);
REGISTER_COMPONENT(FloatingText);
REGISTER_COMPONENT(FlowText);
