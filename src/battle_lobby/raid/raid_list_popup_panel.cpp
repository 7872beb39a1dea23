// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists of raids: those that are running, and those that the player has taken part in.

#include "battle_lobby/raid/raid_display.h"
#include "battle_lobby/raid/raid_list_popup_item.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/time/device_clock.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "rules/content/stage_function.h"

namespace {

// Builds the two raid lists as dialogs over one shared base. OnCreate in each dialog starts
// RequestRaidBossList with its own command; the base waits for the answer, stamps the rows and
// passes them to the dialog's ResponsRaidBossList, which filters them and adds the items. The base
// then fills the grid up with empty rows and lays it out. The list of running raids also updates a
// flag in the player's profile and opens the list of results.
constexpr int kMinimumRows = 3;

bool IsRunning(const rows::Raid& raid) {
  return HasStatus(raid, TemplateText::RAID_STATUS_PLAYING);
}

// A dialog that asks once for a list of raids and shows a row for each.
class RaidListDialog : public DialogBase {
 public:
  // The caller's argument is dropped, and the base is given false in every case.
  void Close(bool) override { DialogBase::Close(false); }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(scrollViewPanel_);
    BIND_FIELD(itemPrefab_);
    BIND_FIELD(emptyPrefab_);
    BIND_FIELD(grid_);
  }

 protected:
  // A failed request leaves the grid as it is, without even the empty rows.
  Task RequestRaidBossList(std::string_view command, NetworkProcesser::Rule<APIRaidAllReq> rule) {
    const auto answer =
        co_await NetworkProcesser::Request<APIRaidAllRes>(command, APIRaidAllReq{}, rule);
    if (!answer) co_return;
    std::vector<rows::Raid> raids = answer->field;
    // The rows give times as seconds left, so each needs its moment of arrival before an item
    // works out a countdown from it.
    for (rows::Raid& raid : raids) raid.timeStamp = DeviceClock::Now();
    // The real rows go in before the fillers, because the loop counts children: two raids get one
    // empty row, and three or more get none.
    ResponsRaidBossList(std::move(raids));
    while (grid_->Owner().ChildCount() < kMinimumRows) Instantiate(emptyPrefab_, &grid_->Owner());
    grid_->Reposition();
  }

  Ref<RaidListPopupItem> AddRow() {
    return Instantiate(itemPrefab_, &grid_->Owner())->Get<RaidListPopupItem>();
  }

 private:
  void Start() override {
    DialogBase::Start();
    // Set from the dialog's own depth, so the scrolled content keeps one step above it wherever
    // the dialog is stacked.
    scrollViewPanel_->SetDepth(DlgDepth() + 1);
  }

  // Called once for each successful answer, with rows already stamped. It only has to add rows, as
  // padding and layout follow in the caller.
  virtual void ResponsRaidBossList(std::vector<rows::Raid> raids) = 0;

  Ref<UIPanel> scrollViewPanel_;
  TemplatePtr itemPrefab_;
  TemplatePtr emptyPrefab_;
  Ref<UIGrid> grid_;
};

}  // namespace

// The dialog "RaidPopupPanel": the player's own discoveries first, each group by level.
class RaidListPopupPanel : public RaidListDialog {
 public:
  void OnResult() {
    DialogManager::Instance().AddDialog("RaidResultPopupPanel", "", {}, Dialog::BLACK_MASK);
  }

  void Bind(Binder& bind) override {
    RaidListDialog::Bind(bind);
    BIND_METHOD(OnResult);
  }

 private:
  void OnCreate() override {
    StartTask(RequestRaidBossList(APICommand::RAID_ALL, StageFunction::raid_all));
  }

  void ResponsRaidBossList(std::vector<rows::Raid> raids) override {
    UserInfoManager& user = UserInfoManager::Instance();
    const auto isOthers = [&](const auto& raid) { return raid.finder_player_id != user.PlayerId; };
    std::erase_if(raids, std::not_fn(IsRunning));
    // False sorts before true, so own finds lead, and within each group lower levels come first.
    // Own level 7, another's level 3 and own level 2 end up as own 2, own 7, other 3. Equal pairs
    // keep the answer's order.
    std::ranges::stable_sort(
        raids, {}, [&](const rows::Raid& raid) { return std::pair(isOthers(raid), raid.level); });
    // Taken after the filter, so it is true only when somebody else's raid is still running; the
    // player's own finds do not count.
    user.isActiveRaid = std::ranges::any_of(raids, isOthers);
    for (const rows::Raid& raid : raids) AddRow()->InitItem(raid);
  }
};

// The dialog "RaidResultPopupPanel": the raids that are over.
class RaidListResultPopupPanel : public RaidListDialog {
 private:
  void OnCreate() override {
    StartTask(RequestRaidBossList(APICommand::RAID_HISTORY, StageFunction::raid_history));
  }

  void ResponsRaidBossList(std::vector<rows::Raid> raids) override {
    // The history may hold raids that are still being played; those are left to the other dialog.
    // The rest keep the order of the answer.
    std::erase_if(raids, IsRunning);
    for (const rows::Raid& raid : raids) AddRow()->InitResultItem(raid);
  }
};

REGISTER_COMPONENT(RaidListPopupPanel);
REGISTER_COMPONENT(RaidListResultPopupPanel);
