// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "network/records/team_records.h"

class PlayerTeamData;

// The one way to send "player_team_edit/".
//
// The rule rewrites all teams at once, so two requests that overlap would lose an edit or a bought
// team. Here each waits until the one before it has succeeded or been given up. The queue outlives
// the scene, and copies the coin balances of each answer into the profile.
class TeamEditQueue {
 public:
  using Done = std::function<void(bool saved)>;

  // The team as it stands, with its own leader.
  static APIPlayerTeamEditReq RequestFor(PlayerTeamData& team);

  // `done` runs once. `onSetback` runs for every failed attempt, also one that is then resent.
  static void Send(APIPlayerTeamEditReq request, bool showLoading, Done done = {},
                   std::function<void()> onSetback = {});

  // Sends "player_profile_unit_id/" with the leader of the chosen team. The profile is left as it
  // is.
  static void SendProfileUnit(bool showLoading, Done done);
  // Saves a team, runs `onSaved`, and then makes the chosen team's leader the profile picture,
  // both on the server and, with the unit that was sent, in the profile.
  static void SendWithProfileUnit(APIPlayerTeamEditReq request, bool showLoading,
                                  std::function<void()> onSaved = {});
};
