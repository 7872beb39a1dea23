#include "startup/missions/mission_panels.h"

#include "framework/player/user_info_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "rules/content/mission_function.h"
#include "startup/missions/mission_list_view.h"

using Mark = LobbyMainPanel::MissionAllCompleted;

DailyPanel::DailyPanel()
    : MissionPage(
          {TemplateText::DAILY_MISSION, Mark::DAILY, &UserInfoManager::MissionDailyCompleted}) {}

void DailyPanel::RequestList() {
  RequestMissionList<APIMissionDailyRes>(APICommand::MISSION_DAILY, MissionFunction::mission_daily,
                                         ListHandler());
}

WeeklyPanel::WeeklyPanel()
    : MissionPage(
          {TemplateText::WEEKLY_MISSION, Mark::WEEKLY, &UserInfoManager::MissionWeeklyCompleted}) {}

void WeeklyPanel::RequestList() {
  RequestMissionList<APIMissionWeeklyRes>(APICommand::MISSION_WEEKLY,
                                          MissionFunction::mission_weekly, ListHandler());
}

NormalMissionPanel::NormalMissionPanel()
    : MissionPage(
          {TemplateText::NORMAL_MISSION, Mark::NORMAL, &UserInfoManager::MissionNormalCompleted}) {}

void NormalMissionPanel::RequestList() {
  missionClearBtn->SetInteractable(false);
  RequestMissionList<APIMissionCommonRes>(APICommand::MISSION_COMMON,
                                          MissionFunction::mission_common, ListHandler());
}

MissionPage::Missions NormalMissionPanel::OpenMissions() const {
  std::set<std::string> placed;
  Missions open;
  for (const rows::MissionProgress& mission : MissionPage::OpenMissions()) {
    if (placed.insert(mission.mission_detail).second) open.push_back(mission);
  }
  return open;
}

void NormalMissionPanel::RespawnMissionItems() {
  MissionPage::RespawnMissionItems();
  missionClearBtn->SetInteractable(
      std::ranges::any_of(itemList_, &rows::MissionProgress::received));
}

void NormalMissionPanel::TurnPage(int step) {
  list_->TurnPage(step);
  RespawnMissionItems();
}

void NormalMissionPanel::Bind(Binder& bind) {
  MissionPage::Bind(bind);
  BIND_FIELD(missionClearBtn);
  BIND_METHOD(OnNextPage);
  BIND_METHOD(OnPreviousPage);
}

REGISTER_COMPONENT(DailyPanel);
REGISTER_COMPONENT(WeeklyPanel);
REGISTER_COMPONENT(NormalMissionPanel);
