// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UICenterOnChild;
class UIGrid;
class UILabel;

// The collection screen: a strip of pages, and below it the units of the centred one.
class CollectionPanel : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void InitCollectionPackageScrollView();
  void InitCollectUnitList(int collectionId);
  void ResetGrid();

  TemplatePtr collectUnitItemPrefab_;
  TemplatePtr collectScrollItemPrefab_;
  Ref<UIGrid> collectionPackageGrid_;
  Ref<UIGrid> collectionUnitGrid_;
  Ref<UICenterOnChild> center_;
  Ref<SceneObject> centerObject_;
  Ref<UILabel> currentPageLabel_;
  Ref<UILabel> maxPageLabel_;
};
