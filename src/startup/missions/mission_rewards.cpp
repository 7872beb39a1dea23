#include "startup/missions/mission_rewards.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/string_message.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "rules/content/mission_function.h"

namespace {

using namespace Define::StringMessage;

APIGetMissionRewardReq RewardRequest(std::string_view missionType,
                                     std::span<const rows::MissionProgress> missions) {
  APIGetMissionRewardReq request;
  request.mission_type = missionType;
  std::vector<std::int64_t> ids;
  for (const rows::MissionProgress& mission : missions) ids.push_back(mission.mission_id);
  if (ids.size() == 1) {
    request.mission_id = missions.front().mission_id;
  } else {
    request.mission_ids = JoinIds(ids);
  }
  return request;
}

}  // namespace

MissionRewardLook LookOfReward(const rows::MissionProgress& mission) {
  const std::string kind = ToUpper(mission.reward_type);
  const int count = mission.reward_count;
  if (kind == "UNIT") {
    const std::string name = UnitInfoManager::Instance().GetUnitInfo(mission.reward_id)->name;
    return {name, "", FormatText(RECV_UNIT_REWARD_MISSION, name)};
  }
  if (kind == "ITEM") {
    const std::string name = SkillItemMaster::SkillInfoList().at(mission.reward_id).name_;
    return {name, ZetoUtil::GetItemIdConvertSpriteName(mission.reward_id),
            FormatText(RECV_ITEM_REWAD, name, count)};
  }
  if (kind == "COIN") return {"夢の欠片", "11_coin", FormatText(RECV_COIN_REWAD, count)};
  if (kind == "HEART") return {"ペタロ", "petaro_red", FormatText(RECV_HEART_REWAD, count)};
  if (kind == "SEAL") return {"夢の石", "dia_android", FormatText(RECV_SEAL_REWAD, count)};
  if (kind == "CLEAR_TICKET") {
    return {"クリアパス", "clear_pass_icon", FormatText(RECV_CLEAR_TICKET_REWAD, count)};
  }
  return {};
}

std::vector<rows::MissionProgress> ReadyMissions(std::span<const rows::MissionProgress> missions) {
  std::vector<rows::MissionProgress> ready;
  std::ranges::copy_if(missions, std::back_inserter(ready), &rows::MissionProgress::IsReady);
  return ready;
}

void RequestMissionRewards(std::string_view missionType,
                           std::span<const rows::MissionProgress> missions,
                           MissionGrantHandler handler) {
  NetworkProcesser::Request<APIGetMissionRewardRes>(
      APICommand::GET_MISSION_REWARD, RewardRequest(missionType, missions),
      MissionFunction::get_mission_reward, {.handledCodes = RewardRefusalCodes()})
      .Then([handler](const auto& answer) {
        if (!answer || ShowRewardRefusal(answer->result)) return handler({});
        handler(answer->field);
      });
}

void SettleMissionUnits() {
  UserInfoManager::Instance().MergeUnit(false, "mission", true);
}

void ShowMissionNotice(std::string_view text) {
  DialogManager::Instance().AddDialog("DefaultOk", text);
}
