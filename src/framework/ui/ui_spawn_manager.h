// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

class FloatingText;

// Takes gauges and floating labels from the battle's pool and places them.
class UISpawnManager : public Singleton<UISpawnManager> {
 public:
  Ref<SceneObject> GuageBarSpawn(Ref<SceneObject> follow);
  // These rise from where they start.
  void FlowTextSpawn(Ref<SceneObject> target, Vec3 position, std::string text, Color color);
  void FlowTextSpawn(Ref<SceneObject> follow, std::string text, Color color);
  void CriticalLabelSpawn(Vec3 position, std::string text);
  // This one stays with its target.
  void TextSpawn(Ref<SceneObject> target, std::string text, Color color);

  void Bind(Binder& bind) override;

  Ref<SceneObject> parentPanel;
  std::vector<Ref<SceneObject>> uiList;  // all that it has ever spawned

 private:
  Ref<SceneObject> Spawn(const TemplatePtr& original);
  FloatingText& SpawnText(const TemplatePtr& original, Ref<SceneObject> target, Vec3 position,
                          bool follows, std::string text);

  TemplatePtr flowTextLabel;
  TemplatePtr criticalFlowTextLabel;
  TemplatePtr normalTextLabel;
  TemplatePtr guagebarPrefab;
};
