// SPDX-License-Identifier: GPL-3.0-or-later
// How the team edit screen buys teams, saves them and is left. The answers may outlive the screen.

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/clog.h"
#include "platform/ui/tap_area.h"
#include "units/team/team_edit_main_panel.h"
#include "units/team/team_edit_player_team_item.h"
#include "units/team/team_edit_queue.h"
#include "units/team/team_edit_scene_manager.h"
#include "units/team/team_setting_panel.h"

namespace {

// Carries team edits and a team purchase to the server, one team per request. ForceTeamSave and
// UnlockNextTeam fill changedTeamList, RequestTeamEdit sends its first team, and OnTeamEditDone
// sends the next one or, after the last, the profile unit. bConnectServer is up from the first
// request until OnProfileUnitDone or a failure, and saves, purchases and the way to the lobby are
// refused meanwhile. A purchase is shown before its answer comes, with purchase_ holding what a
// failure has to take back.
void Ask(std::string_view question, std::function<void()> onYes) {
  const auto onButton = [onYes](const std::string& button) {
    if (button == "Yes") onYes();
  };
  DialogManager::Instance().AddDialog("DefaultYesNo", question, onButton, Dialog::BLACK_MASK);
}

void LoadPreviousScene() {
  SceneManager::Instance().LoadScene(SceneManager::Instance().prevSceneIndex_);
}

}  // namespace

void TeamEditMainPanel::OnClickUnlockTeamCapacity() {
  // Coins equal to the price are enough: with a price of 100, 99 leads to the shop and 100 to the
  // purchase question.
  if (UserInfoManager::Instance().TotalCoin() < ScCommValuse::Get().newTeamPrice_) {
    Ask(Define::StringMessage::NOT_ENOUGH_COIN, [] { OpenShop(ShopTab::COIN); });
  } else {
    Ask(Define::StringMessage::TEAM_CAPACITY_UNLOCK_QUESTION,
        WhileAlive(&TeamEditMainPanel::UnlockNextTeam));
  }
}

// The rule takes the price when it is sent a team that the player lacks.
void TeamEditMainPanel::UnlockNextTeam() {
  // After a failed attempt that may be resent, bConnectServer is already down but purchase_ is
  // still set, so both are needed to keep a second purchase out.
  if (purchase_ || bConnectServer) return;
  // The capacity doubles as the index of the first locked page: with 3 teams, pages 0 to 2 are
  // open and page 3 is bought.
  const int pageIndex = UserInfoManager::Instance().TeamCapacity;
  purchase_ = {pageIndex, pages_.at(pageIndex)->GetTeamData()};
  SetPurchaseShown(true);
  changedTeamList.push_back(purchase_->team);
  RequestTeamEdit();
}

void TeamEditMainPanel::SetPurchaseShown(bool bought) {
  if (!purchase_) return;
  const auto& [pageIndex, team] = *purchase_;
  UserInfoManager& user = UserInfoManager::Instance();
  user.TeamCapacity = bought ? pageIndex + 1 : pageIndex;
  // The placeholders are gone if the player has begun to leave since a failed attempt.
  if (bought && user.GetMyTeamCount() == pageIndex) user.AddMyTeam(team);
  // The profile above must follow the answer even after the screen is gone, while the page and
  // buttons below need the living screen.
  if (IsDestroyed()) return;

  if (bought) {
    pages_.at(pageIndex)->UnLockTeam();
  } else {
    pages_.at(pageIndex)->LockTeam();
  }
  ShowButtons();
}

void TeamEditMainPanel::ClearTempCreateTeam() {
  UserInfoManager& user = UserInfoManager::Instance();
  for (const auto& page : pages_) {
    // The capacity already includes a purchase that awaits its answer, so that team stays in the
    // profile.
    if (page->GetTeamIndex() >= user.TeamCapacity) user.RemoveMyTeam(page->GetTeamData());
  }
}

void TeamEditMainPanel::TeamSaveAndGotoLobby() {
  if (bConnectServer || !centerObejct) return FreeSaveButton();

  UserInfoManager& user = UserInfoManager::Instance();
  // A locked page does not become the chosen team, so leaving from it keeps the earlier choice.
  if (centerObejct->GetTeamIndex() >= user.TeamCapacity) {
    ClearTempCreateTeam();
    LoadPreviousScene();
  } else if (centerObejct->GetTeamUnitCount() > 0) {
    // The choice comes first because GetMyTeam below has to return this page's team.
    user.SetMyTeamIndex(centerObejct->GetTeamIndex());
    ClearTempCreateTeam();
    SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
    user.ProfileUnitId = user.GetMyTeam()->GetLeaderUnitID();
    bSendCompeteThenLobby = true;
  } else {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::CURRENT_TEAM_UNIT_ZERO);
    FreeSaveButton();
  }
}

void TeamEditMainPanel::FreeSaveButton() {
  backButton_->Get<TapArea>()->SetEnabled(true);
}

void TeamEditMainPanel::ForceTeamSave(TeamSaveCallBack callback) {
  if (bConnectServer) return;
  ClearTempCreateTeam();

  // An open editor is ahead of its page, whose slots would otherwise overwrite the edits.
  if (centerObejct && TeamEditSceneManager::Instance().teamSettingPanel->IsOpen()) {
    PlayerTeamData& team = *centerObejct->GetTeamData();
    centerObejct->ShowTeam(team.GetMyTeamList(), team.GetLeaderSlot(true));
  }

  UserInfoManager& user = UserInfoManager::Instance();
  for (const auto& page : pages_) {
    if (page->GetTeamIndex() >= user.TeamCapacity || !page->IsTeamChanged()) continue;
    page->ApplyChangedTeamData();
    user.SetMyTeam(page->GetTeamIndex(), page->GetTeamData());
    changedTeamList.push_back(page->GetTeamData());
  }
  if (changedTeamList.empty()) return callback();

  teamSaveCallback = std::move(callback);
  RequestTeamEdit();
}

void TeamEditMainPanel::RequestTeamEdit() {
  if (changedTeamList.empty()) return CLog::Error("error. changedTeamList count 0");

  bConnectServer = true;
  const TeamDataPtr team = changedTeamList.front();
  changedTeamList.pop_front();
  TeamEditQueue::Send(TeamEditQueue::RequestFor(*team), true,
                      Callback(&TeamEditMainPanel::OnTeamEditDone),
                      Callback(&TeamEditMainPanel::OnTeamEditSetback));
}

void TeamEditMainPanel::OnTeamEditSetback() {
  // purchase_ is kept, since a resend may still succeed and OnTeamEditDone then shows the purchase
  // again.
  bConnectServer = false;
  SetPurchaseShown(false);
}

void TeamEditMainPanel::OnTeamEditDone(bool saved) {
  // After a success the flag stays up because another request follows directly, either the next
  // team or the profile unit.
  bConnectServer = saved;
  SetPurchaseShown(saved);
  purchase_.reset();
  if (!saved) {
    changedTeamList.clear();
    teamSaveCallback = {};
    return;
  }

  // Copied because the last team clears the member before the call at the end.
  const TeamSaveCallBack callback = teamSaveCallback;
  if (changedTeamList.empty()) {
    teamSaveCallback = {};
    TeamEditQueue::SendProfileUnit(true, Callback(&TeamEditMainPanel::OnProfileUnitDone));
  } else {
    RequestTeamEdit();
  }
  if (callback) callback();
}

void TeamEditMainPanel::OnProfileUnitDone(bool saved) {
  bConnectServer = false;
  if (saved && bSendCompeteThenLobby && !IsDestroyed()) LoadPreviousScene();
}
