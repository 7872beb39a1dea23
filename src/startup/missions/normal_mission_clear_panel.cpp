// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "rules/content/mission_function.h"
#include "startup/missions/mission_rewards.h"
#include "startup/missions/mission_rows.h"

// Lists the normal missions that were received, ten to a page. It is filled once when it opens.
class NormalMissionClearPanel : public DialogBase {
 public:
  void OnNextPage() {
    ++currentPage;
    ShowPage();
  }
  void OnPreviousPage() {
    --currentPage;
    ShowPage();
  }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(normalMissionClearItem);
    BIND_FIELD(scrollView_);
    BIND_FIELD(verticalSlider);
    BIND_FIELD(grid_);
    BIND_FIELD(leftArrowBtn);
    BIND_FIELD(rightArrowBtn);
    BIND_METHOD(OnNextPage);
    BIND_METHOD(OnPreviousPage);
  }

 private:
  static constexpr int kLeastDepth = 27;
  static constexpr float kRowScale = 0.87f;
  static constexpr int kFewestRowsToDrag = 3;

  void Start() override {
    DialogBase::Start();
    currentMissionList.clear();
    currentPage = 1;
    leftArrowBtn->SetActive(false);
    rightArrowBtn->SetActive(false);
    // Never lower than the stack put it, or it would lie under the popup.
    Get<UIPanel>()->SetDepth(std::max(kLeastDepth, DlgDepth()));
    RequestMissionCommonList();
  }

  void OnEnable() override { scrollView_->ResetPosition(); }

  void RequestMissionCommonList() {
    RequestMissionList<APIMissionCommonRes>(
        APICommand::MISSION_COMMON, MissionFunction::mission_common,
        WhileAlive(&NormalMissionClearPanel::ResponsMissionCommonList));
  }

  void ResponsMissionCommonList(const APIMissionCommonRes& res) {
    if (res.field.empty()) return CLog::Warning("ResponsMissionCommonList res.field Null");
    itemList_ = res.field;
    RespawnMissionItems();
  }

  void RespawnMissionItems() {
    for (const MissionItemInfo::Normal& mission : itemList_) {
      if (mission.received) currentMissionList.push_back(mission);
    }
    ShowPage();
  }

  // The page is kept within the list, so a short list is never read past its end.
  void ShowPage() {
    grid_->Owner().DestroyChildren();
    StartTask(ScrollViewRefresh());
    const MissionPageRange range =
        PageOfMissions(currentPage, static_cast<int>(currentMissionList.size()));
    currentPage = range.page;
    for (int i = range.first; i < range.end; ++i) {
      const Ref<SceneObject> row = Instantiate(normalMissionClearItem, grid_->Owner());
      row->SetLocalScale(Vec3(kRowScale));
      row->Get<NormalMissionClearItem>()->SetData(currentMissionList[i]);
    }
    leftArrowBtn->SetActive(range.hasPrevious);
    rightArrowBtn->SetActive(range.hasNext);
    grid_->Reposition();
    scrollView_->ResetPosition();
    // A short page stops the dragging, and a full one after it starts it again.
    if (grid_->Items().size() >= kFewestRowsToDrag) {
      TurnOnDragScrollAll();
    } else {
      TurnOffDragScrollAll();
    }
  }

  void TurnOnDragScrollAll() {
    verticalSlider->SetActive(true);
    scrollView_->draggable = true;
  }

  void TurnOffDragScrollAll() {
    verticalSlider->SetActive(false);
    scrollView_->draggable = false;
  }

  Task ScrollViewRefresh() {
    co_await EndOfFrame();
    scrollView_->ResetPosition();
  }

  TemplatePtr normalMissionClearItem;
  Ref<UIScrollView> scrollView_;
  Ref<SceneObject> verticalSlider;
  Ref<UIGrid> grid_;
  Ref<SceneObject> leftArrowBtn;
  Ref<SceneObject> rightArrowBtn;
  std::vector<MissionItemInfo::Normal> currentMissionList;
  std::vector<MissionItemInfo::Normal> itemList_;
  int currentPage = 1;
};
REGISTER_COMPONENT(NormalMissionClearPanel);

// Opens that list. It covers the mission popup exactly, so it needs no mask.
class MissionClearButton : public Component {
 public:
  void OnClick() {
    DialogManager::Instance().AddDialog("NormalTab_ClearPanel", "", {}, Dialog::NO_MASK);
  }
  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }
};
REGISTER_COMPONENT(MissionClearButton);
