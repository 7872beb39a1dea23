// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/treasure/treasure_main_panel.h"

#include "framework/catalogue/treasure_master.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/new_mark_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "startup/treasure/big_treasure_item.h"

namespace {

// Builds one page an area and tells a page when it reaches the centre, so that it can stamp a
// newly completed set. Each page gets its treasures in the order of its tabs: normal, hard, very
// hard. Start lays out the pages before ReturnToTheSearch jumps to a remembered one, and Update
// then watches for a change of centre.
BigTreasureItem::TreasureIds TreasuresOf(int area) {
  using enum Define::BattleDifficulty;
  const auto at = [area](Define::BattleDifficulty difficulty) {
    return TreasureMaster::GetInAreaBigTreasure(area, static_cast<int>(difficulty));
  };
  return {at(NORMAL), at(HARD), at(VERY_HARD)};
}

}  // namespace

void TreasureMainPanel::Start() {
  centerGrid_ = itemGrid_->Get<UICenterOnChild>();
  for (int area = 0; area < TreasureMaster::TotalTreasureAreaCount(); ++area) {
    const Ref<SceneObject> page = Instantiate(bigTreasureItemPrefab_, itemGrid_->Owner());
    // Areas count from 0 but names from 1, so area 0 becomes "Area1".
    page->SetName(fmt::format("Area{}", area + 1));
    page->Get<BigTreasureItem>()->InitItem(TreasuresOf(area));
  }
  itemGrid_->Reposition();
  ReturnToTheSearch();
}

// The way back from the battle lobby that a piece's さがす opened comes to that page and tab.
void TreasureMainPanel::ReturnToTheSearch() {
  auto& search = GlobalSceneDataManager::Instance().treasureSearch;
  const bool back =
      SceneManager::Instance().prevSceneIndex_ == Define::SceneIndex::BATTLE_LOBBY_SCENE;
  // With 3 pages, a remembered page of 3 is out of range and ignored.
  if (search && back && search->page < itemGrid_->Owner().ChildCount()) {
    SceneObject& page = *itemGrid_->Owner().Child(search->page);
    centerGrid_->JumpTo(&page);
    page.Get<BigTreasureItem>()->OnTab(search->tab);
  }
  // Cleared even when unused, so an old search cannot move a later visit.
  search.reset();
}

void TreasureMainPanel::Update() {
  const Ref<SceneObject> centred = centerGrid_->CenteredObject();
  // Without the comparison the page would be told again every frame.
  if (!centred || centred == centerOb_) return;
  centerOb_ = centred;
  centred->Get<BigTreasureItem>()->CollectCompleteAnimation();
}

void TreasureMainPanel::OnDestroy() {
  // Covers new pieces on tabs that were never opened, which InitItem did not mark.
  NewMarks(NewMarkManager::TREASURE).IdentifyDataAll();
}

void TreasureMainPanel::Bind(Binder& bind) {
  BIND_FIELD(bigTreasureItemPrefab_);
  BIND_FIELD(itemGrid_);
}

REGISTER_COMPONENT(TreasureMainPanel);
