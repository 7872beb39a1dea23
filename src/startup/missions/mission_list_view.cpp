/*
 * Fills a scrolling grid with a row for each mission in the range to be shown. Show in the header
 * drives it: StartPage empties the grid and picks the range, AddRow builds the rows, and LayOut
 * places them. TurnPage moves currentPage without a check, and StartPage brings it back into
 * range.
 */
#include "startup/missions/mission_list_view.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"

namespace {

constexpr int kPageSize = 10;
constexpr size_t kFewestRowsToScroll = 3;

}  // namespace

MissionListView::Range MissionListView::StartPage(int total) {
  grid_->Owner().DestroyChildren();
  if (!paged_) return {0, total};

  // With 23 missions there are (23 + 9) / 10 = 3 pages, and page 3 gives {20, 3}. An empty list
  // counts as one page and gives {0, 0}.
  const int lastPage = std::max(1, (total + kPageSize - 1) / kPageSize);
  currentPage = std::clamp(currentPage, 1, lastPage);
  leftArrowBtn->SetActive(currentPage > 1);
  rightArrowBtn->SetActive(currentPage < lastPage);
  const int first = (currentPage - 1) * kPageSize;
  return {first, std::min(kPageSize, total - first)};
}

Ref<SceneObject> MissionListView::AddRow(int missionId) {
  const Ref<SceneObject> row = Instantiate(rowTemplate_, grid_->Owner());
  row->SetName(fmt::format("Mission{}", missionId));
  row->SetLocalScale(Vec3(rowScale_));
  return row;
}

std::vector<Ref<SceneObject>> MissionListView::Rows() const {
  return grid_->Items();
}

void MissionListView::LayOut() {
  grid_->Reposition();
  scrollView_->ResetPosition();
  scrollView_->draggable = Rows().size() >= kFewestRowsToScroll;
  verticalSlider->SetActive(scrollView_->draggable);
}

void MissionListView::SetScrollViewDepth(int depth) {
  scrollView_->Get<UIPanel>()->SetDepth(depth);
}

void MissionListView::Bind(Binder& bind) {
  BIND_FIELD(rowTemplate_);
  BIND_FIELD(rowScale_);
  BIND_FIELD(grid_);
  BIND_FIELD(scrollView_);
  BIND_FIELD(verticalSlider);
  BIND_FIELD(paged_);
  BIND_FIELD(leftArrowBtn);
  BIND_FIELD(rightArrowBtn);
}

REGISTER_COMPONENT(MissionListView);
