// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/records/api_command.h"
#include "network/records/friend_records.h"
#include "network/records/gift_records.h"
#include "network/records/news_records.h"
#include "network/records/stage_records.h"
#include "network/shared/define.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"
#include "rules/content/stage_function.h"
#include "rules/player/player_function.h"
#include "startup/lobby/lobby_main_panel.h"
#include "startup/lobby/lobby_request.h"

namespace {

// Runs the lobby panel's background requests and turns their answers into shared player data,
// "new" marks and popups. FillRefreshQueue queues the steps of a refresh, and RequestRefresh takes
// one off the front and sends it. That step's answer handler calls RequestRefresh again, so the
// queued requests go out one after another. The handlers that touch the panel store shared data
// first, then check IsDestroyed, because the panel may be gone by the time an answer comes.
// Helpers, news and the area selection are requested outside the queue.
constexpr int kTreasureUpEvent = 4;

// Builds one separately shared Info from each row and keeps the rows' order. No rows give an empty
// list, which the callers still store in place of the old one.
template <class Info, class Row>
std::vector<std::shared_ptr<Info>> InfoOf(const std::vector<Row>& rows) {
  std::vector<std::shared_ptr<Info>> list;
  for (const Row& row : rows) list.push_back(std::make_shared<Info>(row));
  return list;
}

// Adds a mark under each listed gift's id, written as text. Marks are cleared only when the list
// comes back empty; otherwise this adds to what is already there.
void MarkGifts(const std::vector<rows::ListedGift>& gifts) {
  NewInfo& marks = NewMarks(NewMarkManager::GIFT);
  for (const rows::ListedGift& gift : gifts) marks.AddData(std::to_string(gift.id));
  if (gifts.empty()) marks.ClearData();
}

// Empties the shared notify list, then hands the codes of all the news just received to the marks
// in one call, so it needs the complete answer and not a part of it.
void MarkNews(const std::vector<rows::News>& news) {
  GlobalSceneDataManager::Instance().newsNotifyList_.field.clear();
  std::vector<std::string> codes;
  for (const rows::News& row : news) codes.push_back(row.code);
  NewMarks(NewMarkManager::NEWS).KeepOnly(codes);
}

}  // namespace

void LobbyMainPanel::FillRefreshQueue() {
  GlobalSceneDataManager& shared = GlobalSceneDataManager::Instance();
  // The exchange reads the flag and lowers it in one step, so one request for friends is honoured
  // once. When it was set, friends go ahead of gifts, and the later call that adds friends changes
  // nothing because AddRefreshProc skips duplicates. The order is then friends, gifts, event
  // stages; otherwise it is gifts, friends, event stages.
  if (std::exchange(shared.bRequestFriendInLobby, false))
    AddRefreshProc(&LobbyMainPanel::RequestFriendAll);
  // The flag is lowered without being read, since gifts are queued on every fill.
  shared.bRequestGiftInLobby = false;
  AddRefreshProc(&LobbyMainPanel::RequestGiftAll);
  AddRefreshProc(&LobbyMainPanel::RequestFriendAll);
  if (UserInfoManager::Instance().IsTutorialOver())
    AddRefreshProc(&LobbyMainPanel::RequestEventStageInfo);
}

// Keeps each step in the queue at most once, so filling a queue that still has steps waiting does
// not send them twice.
void LobbyMainPanel::AddRefreshProc(RefreshProcFunc procedure) {
  if (std::ranges::count(refreshProcList_, procedure) == 0) refreshProcList_.push_back(procedure);
}

void LobbyMainPanel::RequestRefresh() {
  if (refreshProcList_.empty()) return;
  // The step is taken off before it runs, so that when its answer calls back in here, the front is
  // already the following one.
  const RefreshProcFunc next = refreshProcList_.front();
  refreshProcList_.pop_front();
  (this->*next)();
}

// Unlike the friend and event stage steps, this one moves on to the next step even without an
// answer; the button then shows the marks as they already stood.
void LobbyMainPanel::RequestGiftAll() {
  RequestQuietly<APIGiftAllRes>(APICommand::GIFT_ALL, PlayerFunction::gift_all)
      .Then(Callback([this](const auto& answer) {
        if (answer) {
          MarkGifts(answer->field);
        } else {
          CLog::Warning("ResponsGiftAll res.field == null ");
        }
        if (IsDestroyed()) return;
        giftButtnNewMark_->SetActive(NewMarks(NewMarkManager::GIFT).IsNew());
        RequestRefresh();
      }));
}

void LobbyMainPanel::RequestFriendAll() {
  RequestQuietly<APIFriendAllRes>(APICommand::FRIEND_ALL, FriendFunction::friend_all)
      .Then(Callback([this](const auto& answer) {
        if (!answer) return;
        UserInfoManager::Instance().SetFriendList(InfoOf<FriendInfo>(answer->field));
        if (IsDestroyed()) return;
        // The mark is only ever switched on here; nothing in this handler hides it again.
        if (NewMarks(NewMarkManager::FRIEND).IsNew()) friendNewMark_->SetActive(true);
        RequestRefresh();
      }));
}

void LobbyMainPanel::RequestEventStageInfo() {
  RequestQuietly<APIEventStageAllRes>(APICommand::EVENT_STAGE_ALL, StageFunction::event_stage_all)
      .Then(Callback([this](const auto& answer) {
        if (!answer) return;
        // The flag lives in the shared scene data, so it is updated even if the panel has gone.
        // Without an answer it keeps its earlier value.
        GlobalSceneDataManager::Instance().bOpenEventStage = !answer->field.empty();
        if (IsDestroyed()) return;
        eventStageButton_->SetActive(!answer->field.empty());
        RequestRefresh();
      }));
}

void LobbyMainPanel::RequestHelpers() {
  RequestQuietly<APIHelperRes>(APICommand::HELPER, FriendFunction::helper)
      .Then([](const auto& answer) {
        if (answer) UserInfoManager::Instance().SetHelperList(InfoOf<HelperInfo>(answer->field));
      });
}

// A player signed in to the backend is silently authenticated first, and the news is requested
// from that callback. The callback ignores the result it is given, so the request follows whatever
// the outcome.
void LobbyMainPanel::RequestNews() {
  if (!backend::IsSignedIn()) return SendGetNews();
  BackendAuthService::Instance().SilentlyAuthenticate(
      WhileAlive([this](const auto&) { SendGetNews(); }));
}

void LobbyMainPanel::SendGetNews() {
  RequestQuietly<APIGetNewsRes>(APICommand::GET_NEWS, EventFunction::get_news)
      .Then(Callback([this](const auto& answer) {
        if (!answer) return;
        MarkNews(answer->field);
        // The marks are read after MarkNews has updated them, so the popup opens only if something
        // is still new.
        if (IsDestroyed() || !NewMarks(NewMarkManager::NEWS).IsNew()) return;
        DialogManager::Instance().AddDialog("NewsPopupPanel", "", {}, Dialog::BLACK_MASK);
      }));
}

void LobbyMainPanel::OnAreaSelectionClick() {
  RequestQuietly<APIEventAllRes>(APICommand::EVENT_ALL, EventFunction::event_all)
      .Then([](const auto& answer) {
        if (!answer) return;
        UserInfoManager::Instance().isTreasureUp =
            std::ranges::count(answer->field, kTreasureUpEvent, &rows::Event::id) > 0;
      });
  DialogManager::Instance().AddDialog("AreaSelectionPopupPanel", "", {}, Dialog::BLACK_MASK);
}
