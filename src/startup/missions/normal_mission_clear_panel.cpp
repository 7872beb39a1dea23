#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_panel.h"
#include "rules/content/mission_function.h"
#include "startup/missions/mission_list_view.h"
#include "startup/missions/mission_rows.h"

// Lists the normal missions that were received.
class NormalMissionClearPanel : public DialogBase {
 public:
  void OnNextPage() { ShowPage(1); }
  void OnPreviousPage() { ShowPage(-1); }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(list_);
    BIND_METHOD(OnNextPage);
    BIND_METHOD(OnPreviousPage);
  }

 private:
  static constexpr int kLeastDepth = 27;

  void Start() override {
    DialogBase::Start();
    Get<UIPanel>()->SetDepth(std::max(kLeastDepth, DlgDepth()));
    RequestMissionList<APIMissionCommonRes>(
        APICommand::MISSION_COMMON, MissionFunction::mission_common,
        WhileAlive(&NormalMissionClearPanel::ResponsMissionCommonList));
  }

  void ResponsMissionCommonList(const std::vector<MissionItemInfo::Normal>& missions) {
    currentMissionList = missions;
    std::erase_if(currentMissionList, [](const auto& mission) { return !mission.received; });
    ShowPage(0);
  }

  void ShowPage(int step) {
    list_->TurnPage(step);
    list_->Show<NormalMissionClearItem>(
        currentMissionList, [](auto& row, const auto& mission) { row.SetData(mission); });
  }

  Ref<MissionListView> list_;
  std::vector<MissionItemInfo::Normal> currentMissionList;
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
