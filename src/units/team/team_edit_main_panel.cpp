// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_main_panel.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/team/team_edit_group_select_button.h"
#include "units/team/team_edit_player_team_item.h"
#include "units/team/team_edit_scene_manager.h"

namespace {

// Builds the row of team pages and keeps the profile and the buttons in step with the centred one.
// Build waits for the unit catalogue, adds a page for each owned team and a locked one for each
// placeholder, centres the chosen team and then sets bSettingComplete. From then on Update watches
// which page the grid has centred, and FollowPage moves everything else along. TeamCapacity
// separates the two kinds of page: indices below it are owned, the rest are locked.
constexpr float kCataloguePollSeconds = 0.1f;
constexpr Color kOutOfReach{0.5f, 0.5f, 0.5f, 1};

void CacheOwnedUnitPictures() {
  std::vector<int> unitIds;
  for (const auto& [id, unit] : UserInfoManager::Instance().GetAllUnitList()) {
    unitIds.push_back(unit->UnitId);
  }
  CustomTextureCacheManager::Instance().CacheUnitProfileRoundCorner(unitIds);
}

// The next number, unless the profile's teams have a gap: an id in use would overwrite that team.
int FreeTeamId() {
  const UserInfoManager& user = UserInfoManager::Instance();
  std::set<int> used;
  for (int i = 0; i < user.GetMyTeamCount(); ++i) used.insert(user.GetMyTeam(i)->teamId);
  // Ids 1, 2 and 4 give 3, while 1, 2 and 3 give 4.
  int id = 1;
  while (used.contains(id)) ++id;
  return id;
}

}  // namespace

Task TeamEditMainPanel::Build() {
  teamCenterGrid = teamGrid->Get<UICenterOnChild>();
  CacheOwnedUnitPictures();
  // The pages are made only once the catalogue is complete, so the task looks again every 0.1
  // seconds until then.
  while (!UnitInfoManager::Instance().IsSettingComplete()) {
    co_await WaitSeconds(kCataloguePollSeconds);
  }

  UserInfoManager& user = UserInfoManager::Instance();
  // The capacity is taken before the list is padded. With three teams it stays 3 while the list
  // grows, and pages 3 and 4 are locked; taken later, it would count the placeholders as owned.
  user.TeamCapacity = user.GetMyTeamCount();
  for (int i = 0; i < user.TeamCapacity; ++i) AddPage(user.GetMyTeam(i));
  while (user.GetMyTeamCount() < Define::Constants::MAX_TEAM_CAPACITY) {
    const auto placeholder = std::make_shared<PlayerTeamData>();
    placeholder->teamId = FreeTeamId();
    // The placeholder joins the list before the next round, so that FreeTeamId sees its id as
    // used.
    user.AddMyTeam(placeholder);
    AddPage(placeholder)->LockTeam();
  }

  // A negative index, with no team chosen, falls back to the first page. An index past the last
  // page makes at() throw.
  centerObejct = pages_.at(std::max(user.currentEquipTeamIndex, 0));
  teamGrid->Reposition();
  teamCenterGrid->JumpTo(centerObejct->Owner());
  // Update and the group buttons do nothing until this is set, so it must wait until there is a
  // centred page to compare with.
  bSettingComplete = true;
  SetGroupToggle(centerObejct->GetTeamIndex());
  ShowButtons();
}

Ref<TeamEditPlayerTeamItem> TeamEditMainPanel::AddPage(const TeamDataPtr& team) {
  const auto page =
      Instantiate(teamEditPlayerTeamPrefab, teamGrid->Owner())->Get<TeamEditPlayerTeamItem>();
  // The size before the push is the new page's index, so indices start at 0 and match the order in
  // pages_.
  page->InitPlayerTeam(static_cast<int>(pages_.size()), team, true);
  pages_.push_back(page);
  return page;
}

void TeamEditMainPanel::Update() {
  if (!bSettingComplete || !teamCenterGrid->CenteredObject()) return;
  const auto page = teamCenterGrid->CenteredObject()->Get<TeamEditPlayerTeamItem>();
  // The comparison lets FollowPage run once for each change of page and not in every frame, since
  // it stores the new page in centerObejct.
  if (page != centerObejct) FollowPage(*page);
}

void TeamEditMainPanel::FollowPage(TeamEditPlayerTeamItem& page) {
  UserInfoManager& user = UserInfoManager::Instance();
  const bool owned = page.GetTeamIndex() < user.TeamCapacity;
  // A locked or empty page can be looked at without being chosen: the profile keeps its previous
  // team index.
  if (owned && page.GetTeamUnitCount() > 0) user.SetMyTeamIndex(page.GetTeamIndex());

  SetGroupToggle(page.GetTeamIndex());
  TeamEditSceneManager::Instance().BindTeam(page.GetTeamData());
  // ShowButtons reads the index from centerObejct, so the page has to be stored first.
  centerObejct = page;
  ShowButtons();
  if (owned) page.UpdateTeam(page.GetCurrentUnitList(), page.GetTeamData()->GetLeaderSlot(true));
}

// Teams are bought in order, so only the first locked page's button answers.
void TeamEditMainPanel::ShowButtons() {
  const int capacity = UserInfoManager::Instance().TeamCapacity;
  const int index = centerObejct->GetTeamIndex();
  // With a capacity of 3, pages 0 to 2 show the edit button, page 3 an unlock button that answers,
  // and page 4 a grey one that does not.
  teamEditButton->SetActive(index < capacity);
  unlockButton->SetActive(index >= capacity);
  if (index < capacity) return;

  unlockButton->Get<TapArea>()->SetEnabled(index == capacity);
  unlockButton->Get<UISprite>()->color = index == capacity ? Color::White() : kOutOfReach;
  unlockButton->FindChild("priceLabel")
      ->Get<UILabel>()
      ->SetText(FormatText("{0:N0}", ScCommValuse::Get().newTeamPrice_));
}

void TeamEditMainPanel::OnCallbackByTeamSettingPanel(const std::vector<UnitDataPtr>& units,
                                                     int leaderSlot) {
  if (!centerObejct) return;
  centerObejct->UpdateTeam(units, leaderSlot);
  // A page that was empty when it was centred is chosen only now, in time for the profile picture.
  if (centerObejct->GetTeamUnitCount() > 0) {
    UserInfoManager::Instance().SetMyTeamIndex(centerObejct->GetTeamIndex());
  }
}

void TeamEditMainPanel::OnGroupSelectButtonClick(int pageNumber) {
  if (!bSettingComplete) return;
  // Button 1 stands for page 0. The highlight moves at once, while the chosen team follows only
  // when Update finds the new page centred.
  SetGroupToggle(pageNumber - 1);
  teamCenterGrid->CenterOn(pages_.at(pageNumber - 1)->Owner());
}

void TeamEditMainPanel::SetGroupToggle(int pageIndex) {
  for (const Ref<SceneObject>& button : groupSelectButtonGrid->Items()) {
    // A button is matched by its place among its siblings, so the buttons must stand in the same
    // order as the pages.
    button->Get<TeamEditGroupSelectButton>()->SetEnable(button->SiblingIndex() == pageIndex);
  }
}

std::optional<std::vector<UnitDataPtr>> TeamEditMainPanel::GetCurrentTeamUnitList() const {
  // None means that Build has not centred a page yet, which callers can tell from a team without
  // units.
  if (!centerObejct) return std::nullopt;
  return centerObejct->GetCurrentUnitList();
}

void TeamEditMainPanel::SetPagesTouchable(bool touchable) {
  // Goes over every page, not just the centred one, so a drag also disables the neighbours.
  for (const auto& page : pages_) page->Get<TapArea>()->SetEnabled(touchable);
}

void TeamEditMainPanel::Bind(Binder& bind) {
  BIND_FIELD(backButton_);
  BIND_FIELD(teamGrid);
  BIND_FIELD(teamEditPlayerTeamPrefab);
  BIND_FIELD(teamEditButton);
  BIND_FIELD(unlockButton);
  BIND_FIELD(groupSelectButtonGrid);
  BIND_METHOD(OnGroupSelectButtonClick);
  BIND_METHOD(OnClickUnlockTeamCapacity);
  BIND_METHOD(InventoryUnitDragMode);
  BIND_METHOD(ResetInventoryUnitDragMode);
}

REGISTER_COMPONENT(TeamEditMainPanel);
