#pragma once

#include <span>

#include "framework/core/clog.h"
#include "network/client/network_processer.h"
#include "platform/engine/component.h"
#include "platform/engine/template.h"

class UIGrid;
class UIScrollView;

// The scrolling rows of a mission list. A paged one shows ten missions at a time.
class MissionListView : public Component {
 public:
  // Replaces the rows by those of the current page, which it returns, and scrolls to the top.
  template <class Row, class Mission, class SetUp>
  std::vector<Mission> Show(const std::vector<Mission>& missions, SetUp setUp) {
    const auto [first, count] = StartPage(static_cast<int>(missions.size()));
    const std::vector<Mission> page(missions.begin() + first, missions.begin() + first + count);
    for (const Mission& mission : page)
      setUp(*AddRow(mission.mission_id)->template Get<Row>(), mission);
    LayOut();
    return page;
  }
  std::vector<Ref<SceneObject>> Rows() const;
  // Takes effect at the next Show.
  void TurnPage(int step) { currentPage += step; }
  void LayOut();
  void SetScrollViewDepth(int depth);

  void Bind(Binder& bind) override;

 private:
  struct Range {
    int first = 0;
    int count = 0;
  };

  Range StartPage(int total);
  Ref<SceneObject> AddRow(int missionId);

  TemplatePtr rowTemplate_;
  float rowScale_ = 1;
  Ref<UIGrid> grid_;
  Ref<UIScrollView> scrollView_;
  Ref<SceneObject> verticalSlider;
  Ref<SceneObject> leftArrowBtn;
  Ref<SceneObject> rightArrowBtn;
  bool paged_ = false;
  int currentPage = 1;
};

// Asks for a list of missions. The handler gets the rows, and is not called after a failure.
template <class Res, class Req, class Handler>
void RequestMissionList(std::string_view command, NetworkProcesser::Rule<Req> rule,
                        Handler handler) {
  NetworkProcesser::Request<Res>(command, Req{}, rule).Then([handler](const auto& answer) {
    if (!answer) return;
    if (answer->field.empty()) return CLog::Warning("The mission list is empty");
    handler(answer->field);
  });
}
