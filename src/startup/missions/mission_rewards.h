// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the four mission lists share about rewards and lists: how a reward shows, the receive
// request, the list request and the pages of ten.

#include <functional>
#include <span>

#include "network/client/network_processer.h"
#include "network/records/mission_records.h"
#include "platform/engine/clog.h"
#include "platform/engine/component.h"

class UILabel;
class UISprite;
class UITexture;

// How a reward is shown. Everything is empty for an unknown kind, and a unit has no sprite.
struct MissionRewardLook {
  std::string name;
  std::string sprite;
  std::string announcement;
};
MissionRewardLook LookOfReward(const rows::MissionProgress& mission);

// The widgets of a row that show its reward.
struct MissionRewardWidgets {
  Ref<UILabel> label;
  Ref<UILabel> count;
  Ref<UISprite> sprite;
  Ref<UITexture> texture;
};
// Returns the announcement of the reward.
std::string ShowMissionReward(const MissionRewardWidgets& widgets,
                              const rows::MissionProgress& mission);

// Asks for the rewards of one mission (missionId) or of several (missionIds, joined). The handler
// always runs, once. It gets no grants after a refusal, of which the player has then been told.
using MissionGrantHandler = std::function<void(const std::vector<rows::MissionGrant>&)>;
void RequestMissionRewards(std::string_view missionType, int missionId,
                           std::span<const int> missionIds, MissionGrantHandler handler);

// Asks for a list of missions. The handler gets the answer, and is not called after a failure.
template <class Res, class Req, class Handler>
void RequestMissionList(std::string_view command, NetworkProcesser::Rule<Req> rule,
                        Handler handler) {
  NetworkProcesser::Request<Res>(command, Req{}, rule).Then([handler](const auto& answer) {
    if (answer) handler(*answer);
  });
}

// Puts the grants into the profile alone: for answers that come after their dialog has gone.
void ApplyMissionGrants(const std::vector<rows::MissionGrant>& gifts);
// A mission pays out six kinds; any other, the raid's stamina among them, changes nothing.
void ApplyMissionReward(const NetworkCommClass::Reward& reward);

// Shows the duplicates among the units gained, and turns those beyond the limit into coins.
void SettleMissionUnits();

void ShowMissionNotice(std::string_view text);

// The positions [first, end) that a page of ten shows of a list of the given length. The page is
// kept within the list, so a short list never reads past its end.
struct MissionPageRange {
  int page = 1;
  int first = 0;
  int end = 0;
  bool hasPrevious = false;
  bool hasNext = false;
};
MissionPageRange PageOfMissions(int currentPage, int total);

inline constexpr int kMissionPageSize = 10;
