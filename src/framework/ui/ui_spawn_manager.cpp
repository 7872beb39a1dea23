// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ui/ui_spawn_manager.h"

#include "framework/ui/floating_element.h"
#include "platform/engine/binder.h"
#include "platform/pool/spawn_pool.h"

namespace {

// Takes gauges and labels from one named pool, places them under the shared panel and gives the
// labels their text. The public calls differ in the template they use, the starting point and
// whether the element follows its target. They all go through Spawn, and those for labels also
// through SpawnText, which returns the placed label so that the caller can colour it.
constexpr Vec3 kCriticalOffset{0, 1.5f, 0};

}  // namespace

Ref<SceneObject> UISpawnManager::Spawn(const TemplatePtr& original) {
  const Ref<SceneObject> object = SpawnPool::Named("OtherPool").Spawn(original);
  // The pool may hand out an object it has given before, so only one not yet listed is added.
  if (std::ranges::count(uiList, object) == 0) uiList.push_back(object);
  return object;
}

// The text comes last, because placing resets the scale that a new text enlarges.
FloatingText& UISpawnManager::SpawnText(const TemplatePtr& original, Ref<SceneObject> target,
                                        Vec3 position, bool follows, std::string text) {
  FloatingText& label = *Spawn(original)->Get<FloatingText>();
  label.SpawnAt(std::move(target), position, parentPanel, follows);
  label.SetText(std::move(text));
  return label;
}

Ref<SceneObject> UISpawnManager::GuageBarSpawn(Ref<SceneObject> follow) {
  const Ref<SceneObject> gauge = Spawn(guagebarPrefab);
  gauge->Get<FloatingElement>()->SpawnAt(std::move(follow), parentPanel, true);
  return gauge;
}

void UISpawnManager::FlowTextSpawn(Ref<SceneObject> target, Vec3 position, std::string text,
                                   Color color) {
  SpawnText(flowTextLabel, std::move(target), position, false, std::move(text)).SetTextColor(color);
}

void UISpawnManager::FlowTextSpawn(Ref<SceneObject> follow, std::string text, Color color) {
  // The reference is copied rather than moved, because the order in which arguments are evaluated
  // is unspecified and a move could empty it before Position is read.
  FlowTextSpawn(follow, follow->Position(), std::move(text), color);
}

void UISpawnManager::TextSpawn(Ref<SceneObject> target, std::string text, Color color) {
  SpawnText(normalTextLabel, target, target->Position(), true, std::move(text)).SetTextColor(color);
}

void UISpawnManager::CriticalLabelSpawn(Vec3 position, std::string text) {
  // The manager's own object serves as the target, since this label does not follow one. A
  // position at height 2 puts the label at 3.5.
  SpawnText(criticalFlowTextLabel, Owner(), position + kCriticalOffset, false, std::move(text));
}

void UISpawnManager::Bind(Binder& bind) {
  BIND_FIELD(parentPanel);
  BIND_FIELD(flowTextLabel);
  BIND_FIELD(criticalFlowTextLabel);
  BIND_FIELD(normalTextLabel);
  BIND_FIELD(guagebarPrefab);
}

REGISTER_COMPONENT(UISpawnManager);
