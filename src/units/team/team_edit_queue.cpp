// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_queue.h"

#include <deque>

#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "rules/player/player_function.h"

namespace {

// Sends team edits one after another. Send appends an edit and starts it when it stands alone; the
// edit stays at the front until it succeeds, ends the session or is given up, and FinishFirst then
// removes it, starts the next and calls its done. A failed attempt that may be resent leaves the
// queue as it is and calls onSetback. Profile unit requests go past this queue straight to the
// network.
struct Edit {
  APIPlayerTeamEditReq request;
  bool showLoading = false;
  TeamEditQueue::Done done;
  std::function<void()> onSetback;
};

// The first edit is the one being sent.
std::deque<Edit>& Edits() {
  return PerRun<std::deque<Edit>>();
}

// SendFirst and FinishFirst call each other, so one has to be declared ahead.
void SendFirst();

void FinishFirst(bool saved) {
  const Edit edit = std::move(Edits().front());
  Edits().pop_front();
  // The next edit starts before done runs. If done calls Send on an empty queue, Send starts that
  // edit itself, and a SendFirst placed after done would send it twice.
  if (!Edits().empty()) SendFirst();
  if (edit.done) edit.done(saved);
}

void OnAnswer(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIPlayerTeamEditRes>(answer);
  if (response.result == ResponseCode::SUCCESS) {
    // The balances are taken first, so done finds the updated coins.
    if (!response.field.empty()) UserInfoManager::Instance().TakeCoins(response.field.front());
    return FinishFirst(true);
  }

  // An answer that ends the session is neither resent nor reported as given up.
  if (!answer.request->onGiveUp) return FinishFirst(false);
  // The handler is copied out, and the edit stays first for the resend or the give-up.
  if (const auto onSetback = Edits().front().onSetback) onSetback();
}

void SendFirst() {
  const Edit& edit = Edits().front();
  NetworkProcesser::SendProcess(APICommand::PLAYER_TEAM_EDIT, edit.request, OnAnswer,
                                PlayerFunction::player_team_edit, edit.showLoading,
                                [] { FinishFirst(false); });
}

void SendProfileUnitId(int unitId, bool showLoading, TeamEditQueue::Done done) {
  APIPlayerProfileUnitIdReq request;
  request.profile_unit_id = unitId;
  RequestOptions options;
  options.showLoading = showLoading;
  NetworkProcesser::Request<APIPlayerProfileUnitIdRes>(
      APICommand::PLAYER_PROFILE_UNIT_ID, request, PlayerFunction::player_profile_unit_id, options)
      .Then([done](const auto& answer) { done(static_cast<bool>(answer)); });
}

}  // namespace

APIPlayerTeamEditReq TeamEditQueue::RequestFor(PlayerTeamData& team) {
  const auto& ids = team.myTeamUnitListByUniqueId;
  APIPlayerTeamEditReq request;
  request.team_id = team.teamId;
  request.slot1 = ids.at(0);
  request.slot2 = ids.at(1);
  request.slot3 = ids.at(2);
  request.slot4 = ids.at(3);
  request.slot5 = ids.at(4);
  // Slots count from 0 here and from 1 in the request: leader slot 2 is sent as 3.
  request.leader_slot = team.GetLeaderSlot(true) + 1;
  return request;
}

void TeamEditQueue::Send(APIPlayerTeamEditReq request, bool showLoading, Done done,
                         std::function<void()> onSetback) {
  Edits().push_back({std::move(request), showLoading, std::move(done), std::move(onSetback)});
  // A size of 1 means nothing was under way; otherwise FinishFirst starts this edit in its turn.
  if (Edits().size() == 1) SendFirst();
}

void TeamEditQueue::SendProfileUnit(bool showLoading, Done done) {
  const TeamDataPtr team = UserInfoManager::Instance().GetMyTeam();
  if (!team) return done(false);
  SendProfileUnitId(team->GetLeaderUnitID(), showLoading, std::move(done));
}

void TeamEditQueue::SendWithProfileUnit(APIPlayerTeamEditReq request, bool showLoading,
                                        std::function<void()> onSaved) {
  Send(std::move(request), showLoading, [showLoading, onSaved](bool teamSaved) {
    if (!teamSaved) return;
    // This runs before the chosen team is read, so a choice made by onSaved counts.
    if (onSaved) onSaved();
    const TeamDataPtr team = UserInfoManager::Instance().GetMyTeam();
    if (!team) return;
    // The chosen team may change before the answer comes; the profile keeps what the server has.
    const int unitId = team->GetLeaderUnitID();
    SendProfileUnitId(unitId, showLoading, [unitId](bool saved) {
      if (saved) UserInfoManager::Instance().ProfileUnitId = unitId;
    });
  });
}
