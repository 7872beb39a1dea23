#include "startup/missions/mission_rewards.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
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
  using namespace ResponseCode;
  NetworkProcesser::Request<APIGetMissionRewardRes>(
      APICommand::GET_MISSION_REWARD, RewardRequest(missionType, missions),
      MissionFunction::get_mission_reward,
      {.handledCodes = {OVER_PLAYER_UNIT_COUNT, MAX_CLEAR_TICKET, MAX_HEART, MAX_RAID_HEART,
                        MAX_SEAL, MAX_COIN}})
      .Then([handler](const auto& answer) {
        if (!answer) return handler({});
        if (answer->result == 0) return handler(answer->field);
        ShowMissionNotice(answer->result == OVER_PLAYER_UNIT_COUNT ? MAX_UNIT_COUNT : MAX_COUNT);
        handler({});
      });
}

bool ApplyMissionReward(const rows::MissionGrant& gift) {
  const NetworkCommClass::Reward& reward = gift.reward.at(0);
  const std::string kind = ToUpper(reward.reward_type);
  UserInfoManager& user = UserInfoManager::Instance();
  if (kind == "COIN") {
    user.FreeCoin = reward.coin_free;
  } else if (kind == "ITEM") {
    user.SetItemsUser(reward.item_id, reward.count);
  } else if (kind == "UNIT") {
    user.AddUnit(std::make_shared<PlayerUnitData>(reward.id, reward.unit_id, 0, reward.level, 0),
                 true);
  } else if (kind == "SEAL") {
    user.TakeSeals(reward);
  } else if (kind == "HEART") {
    user.Heart = reward.heart;
  } else if (kind == "CLEAR_TICKET") {
    user.ClearTicket = reward.clear_ticket;
  } else {
    return false;
  }
  return true;
}

void SettleMissionUnits() {
  UserInfoManager::Instance().MergeUnit(false, "mission", true);
}

void ShowMissionNotice(std::string_view text) {
  DialogManager::Instance().AddDialog("DefaultOk", text);
}
