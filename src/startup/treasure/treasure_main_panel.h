// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UICenterOnChild;
class UIGrid;

// The treasure screen: one page an area. Leaving it marks every piece as seen.
class TreasureMainPanel : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReturnToTheSearch();

  TemplatePtr bigTreasureItemPrefab_;
  Ref<UIGrid> itemGrid_;
  Ref<UICenterOnChild> centerGrid_;
  Ref<SceneObject> centerOb_;
};
