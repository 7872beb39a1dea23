// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_rewards.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "rules/content/mission_function.h"

namespace {

using namespace Define::StringMessage;

// A unit always comes alone; the row's announcement says so.
constexpr char kUnitCount[] = " ( 1 ) ";

// Serves both forms of the request. A single receive passes an empty missionIds, which leaves
// mission_ids at its default; a receive-all fills it with the joined ids.
APIGetMissionRewardReq RewardRequest(std::string_view missionType, int missionId,
                                     std::span<const int> missionIds) {
  APIGetMissionRewardReq request;
  request.mission_type = missionType;
  request.mission_id = missionId;
  const std::vector<std::int64_t> ids(missionIds.begin(), missionIds.end());
  if (!ids.empty()) request.mission_ids = JoinIds(ids);
  return request;
}

}  // namespace

// The name and sprite go straight to the widgets, while the announcement travels back through
// ShowMissionReward to the row, which keeps it for its accept callback.
MissionRewardLook LookOfReward(const rows::MissionProgress& mission) {
  const int count = mission.reward_count;
  if (IsRewardKind(mission.reward_type, TemplateText::UNIT)) {
    const auto unit = UnitInfoManager::Instance().GetUnitInfo(mission.reward_id);
    // A unit that the catalogue does not know still gets its announcement, only with an empty
    // name.
    const std::string name = unit ? unit->name : "";
    // The empty sprite makes ShowMissionReward hide the icon; the unit's picture goes into the
    // texture widget instead.
    return {name, "", name + kUnitCount + TemplateText::MISSION_REWARD_MSG_UNIT};
  }
  if (IsRewardKind(mission.reward_type, TemplateText::ITEM)) {
    const auto& items = SkillItemMaster::SkillInfoList();
    // The id is checked first because at() throws on a missing key. An unknown item gives an empty
    // look, so the row shows no name or icon, though its count still appears.
    if (!items.contains(mission.reward_id)) return {};
    const std::string name = items.at(mission.reward_id).name_;
    return {name, ZetoUtil::GetItemIdConvertSpriteName(mission.reward_id),
            FormatText(RECV_ITEM_REWAD, name, count)};
  }
  if (IsRewardKind(mission.reward_type, TemplateText::COIN))
    return {"夢の欠片", "11_coin", FormatText(RECV_COIN_REWAD, count)};
  // The counts stand in their own label, so these two show their names alone.
  if (IsRewardKind(mission.reward_type, TemplateText::HEART))
    return {"ペタロ", "petaro_red", FormatText(RECV_HEART_REWAD, count)};
  if (IsRewardKind(mission.reward_type, TemplateText::SEAL))
    return {"夢の石", "dia_android", FormatText(RECV_SEAL_REWAD, count)};
  if (IsRewardKind(mission.reward_type, TemplateText::CLEAR_TICKET)) {
    return {"クリアパス", "clear_pass_icon", FormatText(RECV_CLEAR_TICKET_REWAD, count)};
  }
  return {};
}

std::string ShowMissionReward(const MissionRewardWidgets& widgets,
                              const rows::MissionProgress& mission) {
  const MissionRewardLook look = LookOfReward(mission);
  widgets.label->SetText(look.name);
  widgets.count->SetText(std::to_string(mission.reward_count) + TemplateText::REWARD_COUNT);
  // A row can be filled again with another reward. Without this switch, a row that went from an
  // item to a unit would keep the old icon beside the portrait.
  widgets.sprite->Owner().SetActive(!look.sprite.empty());
  if (!look.sprite.empty()) widgets.sprite->SetSpriteName(look.sprite);

  const bool isUnit = IsRewardKind(mission.reward_type, TemplateText::UNIT);
  widgets.texture->Owner().SetActive(isUnit);
  // reward_id is a unit's id only for this kind, so the picture is fetched for no other.
  if (isUnit) {
    widgets.texture->picture =
        CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(mission.reward_id);
  }
  return look.announcement;
}

void RequestMissionRewards(std::string_view missionType, int missionId,
                           std::span<const int> missionIds, MissionGrantHandler handler) {
  // The refusal codes are declared as handled so that they are dealt with below, by
  // ShowRewardRefusal.
  NetworkProcesser::Request<APIGetMissionRewardRes>(
      APICommand::GET_MISSION_REWARD, RewardRequest(missionType, missionId, missionIds),
      MissionFunction::get_mission_reward, {.handledCodes = RewardRefusalCodes()})
      .Then([handler](const auto& answer) {
        // A missing answer and a refusal both end in an empty list, so the caller needs one path
        // only and can restore its buttons there. The answer is tested first, as the result cannot
        // be read without it.
        if (!answer || ShowRewardRefusal(answer->result)) return handler({});
        handler(answer->field);
      });
}

void ApplyMissionGrants(const std::vector<rows::MissionGrant>& gifts) {
  for (const rows::MissionGrant& gift : gifts) {
    // Only the first reward of a grant is applied, and a grant that carries none is passed over.
    if (!gift.reward.empty()) ApplyMissionReward(gift.reward.front());
  }
}

void ApplyMissionReward(const NetworkCommClass::Reward& reward) {
  // RAID_HEART is the one kind stopped here; the rest is left to ApplyReward.
  if (!IsRewardKind(reward.reward_type, TemplateText::RAID_HEART)) ApplyReward(reward);
}

void SettleMissionUnits() {
  UserInfoManager::Instance().MergeUnit(false, "mission", true);
}

void ShowMissionNotice(std::string_view text) {
  DialogManager::Instance().AddDialog("DefaultOk", text);
}

MissionPageRange PageOfMissions(int currentPage, int total) {
  // Rounds up: 20 missions give (20 + 9) / 10 = 2 pages, 21 give 3. An empty list still has one
  // page, which also keeps the upper bound of the clamp from falling below its lower one.
  const int lastPage = std::max(1, (total + kMissionPageSize - 1) / kMissionPageSize);
  MissionPageRange range;
  // The panel may simply step its page number up or down and store the page returned here. With 21
  // missions, a request for page 4 becomes page 3, and one for page 0 becomes page 1.
  range.page = std::clamp(currentPage, 1, lastPage);
  range.first = (range.page - 1) * kMissionPageSize;
  // The last page may be short: page 3 of 21 missions covers positions 20 up to, not including,
  // 21. For an empty list first and end are both 0, so a loop over the range does nothing.
  range.end = std::min(total, range.first + kMissionPageSize);
  range.hasPrevious = range.page > 1;
  range.hasNext = range.page < lastPage;
  return range;
}
