#pragma once

// What the four mission lists share about rewards: their words and the request.

#include <functional>
#include <span>

#include "network/records/mission_records.h"

// How a reward is shown. Everything is empty for an unknown kind, and a unit has no sprite.
struct MissionRewardLook {
  std::string name;
  std::string sprite;
  std::string announcement;
};
MissionRewardLook LookOfReward(const rows::MissionProgress& mission);

// The missions whose reward is waiting.
std::vector<rows::MissionProgress> ReadyMissions(std::span<const rows::MissionProgress> missions);

// Asks for the rewards of one mission or of several. The handler always runs, once. It gets no
// grants after a refusal, of which the player has then been told.
using MissionGrantHandler = std::function<void(const std::vector<rows::MissionGrant>&)>;
void RequestMissionRewards(std::string_view missionType,
                           std::span<const rows::MissionProgress> missions,
                           MissionGrantHandler handler);

// Shows the duplicates among the units gained, and turns those beyond the limit into coins.
void SettleMissionUnits();

void ShowMissionNotice(std::string_view text);
