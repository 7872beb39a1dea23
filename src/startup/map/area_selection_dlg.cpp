// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/area_selection_dlg.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "startup/map/camera_showing_map.h"
#include "startup/map/map_paths.h"
#include "startup/map/stages_map_manager.h"

namespace {

// Lists the areas with their stars and locks, and takes the player from a chosen area to the map.
// ListAreas works out each area's state from the player's stage grades, Start makes one numbered
// item per area, and InitItem draws it. A click on an item picks the stage that the map shows. The
// dialog also keeps its scale to the screen's shape and steers the list away from resting on
// either end.
constexpr int kMostStars = 3;
constexpr int kShortestLongRow = 4;
constexpr float kNarrowAspect = 1.4f;
constexpr float kNarrowScale = 0.76f;

}  // namespace

// Stages are numbered on from one area to the next, starting at 1. Take areas of 5 stages, with
// stages 1 to 5 graded 3, 2, 3, 3, 1, stage 6 graded 3 and the rest 0. Area 1 gets 1 star and is
// cleared. Area 2, stages 6 to 10, is unlocked since 6 >= 5, but has 0 stars and is not cleared.
// Area 3 needs stage 10 and stays locked.
std::vector<AreaSelectionDlg::AreaData> AreaSelectionDlg::ListAreas(
    const std::vector<int>& stagesPerWorld) {
  const UserInfoManager& user = UserInfoManager::Instance();
  std::vector<AreaData> areaList;
  int highestCleared = -1;
  int last = 0;
  for (const int count : stagesPerWorld) {
    const int first = last + 1;
    last += count;
    int star = kMostStars;
    for (int stage = first; stage <= last; ++stage) {
      const int grade = static_cast<int>(user.GetStageClearInfo(stage));
      // An area is worth its worst stage, so a single stage graded 0 leaves it without stars.
      star = std::min(star, grade);
      if (grade > 0) highestCleared = stage;
    }
    areaList.push_back({.star = star,
                        .isUnlocked = areaList.empty() || highestCleared >= first - 1,
                        .isTreasureUp = user.isTreasureUp,
                        .isCleared = highestCleared == last});
  }
  return areaList;
}

void AreaSelectionDlg::Start() {
  DialogBase::Start();
  int areaNumber = 0;
  for (const AreaData& area : ListAreas(MapPaths::StagesPerWorld())) {
    Instantiate(areaPrefab, itemGrid_->Owner())
        ->Get<AreaSelectionPopupItem>()
        ->InitItem(area, ++areaNumber);
  }
  // Done once all items exist, so that the grid places them together.
  itemGrid_->Reposition();
}

// On a squarer screen the dialog stays smaller, whatever its opening does; a window that widens
// again gives it back its full size.
void AreaSelectionDlg::LateUpdate() {
  const bool narrow = Screen::Aspect() < kNarrowAspect;
  // On a wide screen the scale is left alone, except for the one frame after a narrow one, which
  // restores it.
  if (!narrow && !narrowed_) return;
  narrowed_ = narrow;
  const float scale = narrow ? kNarrowScale : 1;
  Owner().SetLocalScale({scale, scale, Owner().LocalScale().z});
}

void AreaSelectionDlg::TriggerCenter(Ref<SceneObject> objCurrentCenter) {
  const std::vector<Ref<SceneObject>> items = itemGrid_->Items();
  // Shorter lists may rest anywhere. The check also guarantees that the first, last and
  // neighbouring items used below exist.
  if (std::ssize(items) < kShortestLongRow) return;
  const Ref<UICenterOnChild> centring = itemGrid_->Get<UICenterOnChild>();
  // An end item hands the centre to its neighbour: of five items, the fifth gives way to the
  // fourth and the first to the second.
  if (objCurrentCenter == items.back()) centring->CenterOn(items[items.size() - 2]);
  if (objCurrentCenter == items.front()) centring->CenterOn(items[1]);
}

void AreaSelectionDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(areaPrefab);
  BIND_FIELD(itemGrid_);
  BIND_METHOD(TriggerCenter);
}

void AreaSelectionPopupItem::InitItem(const AreaSelectionDlg::AreaData& area, int areaNumber) {
  areaIndex = areaNumber;
  isCleared = area.isCleared;
  Owner().SetName(fmt::format("AreaItem{}", areaIndex));
  // Areas outside 1 to lastMapArea_ fall back to the default icon.
  const bool exists = areaIndex > 0 && areaIndex <= ScCommValuse::Get().lastMapArea_;
  background->SetSpriteName(exists ? fmt::format("area_icon_{}", areaIndex) : "area_icon_default");
  background->Owner().SetActive(area.isUnlocked);
  disableBackground->SetActive(!area.isUnlocked);
  // A locked item keeps its name label, treasure mark and stars as the prefab has them.
  if (!area.isUnlocked) return;

  // Areas count from 1, so the first one starts at stage 1; with 5 stages to an area, the third
  // would start at 11.
  const int firstStage = (areaIndex - 1) * MapIndex::kStagePerArea + 1;
  nameLabel_->SetText(
      StageStateMaster::GetStagePlaceName(firstStage, StagesMapManager::kDifficulty));
  treasureUp->SetActive(area.isTreasureUp);
  SetStar(area.star);
}

void AreaSelectionPopupItem::SetStar(int star_rate) {
  for (const Ref<SceneObject>& star : starGrid->Children()) {
    // Sibling indices start at 0, so a rating of 2 lights the first two. The others are left
    // untouched, not reset.
    if (star->SiblingIndex() < star_rate) star->Get<UISprite>()->SetSpriteName("area_star");
  }
}

void AreaSelectionPopupItem::OnAreaClick() {
  UserInfoManager& user = UserInfoManager::Instance();
  // A cleared area opens on its last stage, any other on the player's current stage.
  const int stage = isCleared ? areaIndex * MapIndex::kStagePerArea : user.CurrentStage;
  user.CheckActiveRaid();
  // The treasure flag is read back from the mark that InitItem switched. The last argument is true
  // only for a cleared area whose final stage comes before the last stage of all.
  CameraShowingMap::Instance().OnShowingMap(stage, treasureUp->IsActiveSelf(),
                                            isCleared && stage < ScCommValuse::Get().lastStage_);
}

void AreaSelectionPopupItem::Bind(Binder& bind) {
  BIND_FIELD(starGrid);
  BIND_FIELD(background);
  BIND_FIELD(disableBackground);
  BIND_FIELD(treasureUp);
  BIND_FIELD(nameLabel_);
  BIND_METHOD(OnAreaClick);
}

REGISTER_COMPONENT(AreaSelectionDlg);
REGISTER_COMPONENT(AreaSelectionPopupItem);
