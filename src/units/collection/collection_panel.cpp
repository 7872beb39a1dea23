// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/collection/collection_panel.h"

#include "framework/catalogue/collection_manager.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "units/collection/collection_scroll_item.h"
#include "units/collection/collection_unit_item.h"

// Fills a strip with one page per collection and, under it, a grid with the units of the centred
// page. Start builds the pages and shows the first collection; after that Update compares the
// centred page with centerObject_, the page whose units are on show, and rebuilds the lower grid
// when they differ.
void CollectionPanel::Start() {
  center_ = collectionPackageGrid_->Get<UICenterOnChild>();
  InitCollectionPackageScrollView();
}

void CollectionPanel::InitCollectionPackageScrollView() {
  collectionPackageGrid_->Owner().DestroyChildren();
  const CollectionManager& collections = CollectionManager::Instance();
  const std::vector<int> ids = collections.GetCollectionIdList();
  // An empty catalogue ends here, since ids.front() below needs at least one id.
  if (ids.empty()) return CLog::Warning("Collection List Null");

  for (const int id : ids) {
    const auto page = Instantiate(collectScrollItemPrefab_, collectionPackageGrid_->Owner());
    page->Get<CollectionScrollItem>()->InitItem(id, collections.GetCollection(id)->unitList_);
    // The first page counts as shown already, because its units are filled in below; Update then
    // leaves the grid alone until another page is centred.
    if (!centerObject_) centerObject_ = page;
  }
  InitCollectUnitList(ids.front());
  currentPageLabel_->SetText("1");
  maxPageLabel_->SetText(fmt::format("/{}", ids.size()));
  collectionPackageGrid_->Reposition();
}

void CollectionPanel::Update() {
  const Ref<SceneObject> centred = center_->CenteredObject();
  // With nothing centred the last page's units stay up. Without the second test the grid would be
  // destroyed and rebuilt on each frame.
  if (!centred || centred == centerObject_) return;
  centerObject_ = centred;
  const int id = centred->Get<CollectionScrollItem>()->CollectionId();
  InitCollectUnitList(id);
  currentPageLabel_->SetText(std::to_string(id));
}

void CollectionPanel::InitCollectUnitList(int collectionId) {
  collectionUnitGrid_->Owner().DestroyChildren();
  const auto* collection = CollectionManager::Instance().GetCollection(collectionId);
  // The old items are gone by now, so an unknown id leaves the grid empty.
  if (!collection) return;
  for (const int unitId : collection->unitList_) {
    Instantiate(collectUnitItemPrefab_, collectionUnitGrid_->Owner())
        ->Get<CollectionUnitItem>()
        ->InitItem(unitId, UserInfoManager::Instance().CheckUnitCollection(unitId));
  }
  ResetGrid();
}

// Hidden and shown again, so that the new items are laid out afresh.
void CollectionPanel::ResetGrid() {
  collectionUnitGrid_->Reposition();
  collectionUnitGrid_->Owner().SetActive(false);
  collectionUnitGrid_->Owner().SetActive(true);
}

void CollectionPanel::Bind(Binder& bind) {
  BIND_FIELD(collectUnitItemPrefab_);
  BIND_FIELD(collectScrollItemPrefab_);
  BIND_FIELD(collectionPackageGrid_);
  BIND_FIELD(collectionUnitGrid_);
  BIND_FIELD(currentPageLabel_);
  BIND_FIELD(maxPageLabel_);
}

REGISTER_COMPONENT(CollectionPanel);
