// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/network_processer.h"
#include "network/records/arena_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/component.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "units/friends/ranking_player_item.h"

namespace {

// Fetches the friends' scores and then the global ones, keeps both lists, and shows the friends'
// ranking first. Switching between the rankings redraws the one shared grid from the stored lists,
// without a new request. A redraw destroys the old rows, builds new ones and lays the grid out
// twice, at once and again after a short delay.
constexpr float kLayoutDelay = 0.05f;

backend::Call<APIInfinityScoreAllRes> RequestScores(APIInfinityScoreAllReq::SCORE_TYPE type) {
  APIInfinityScoreAllReq request;
  request.score_type = type;
  return NetworkProcesser::Request<APIInfinityScoreAllRes>(APICommand::INFINITY_SCORE_ALL, request);
}

}  // namespace

// The endless mode's two rankings: among friends, and among everybody.
class EndlessBattleLobbyMain : public Component {
 public:
  Task RequestInfinityScoreAll();
  void InitFriendScrollView() { ShowRanking(friendScoreInfoList); }
  void InitGlobalScrollView() { ShowRanking(globalScoreInfoList); }
  void ClearItem() { uiGrid_->Owner().DestroyChildren(); }
  void InvokeResetPosition();

  void Bind(Binder& bind) override;

 private:
  void Start() override { StartTask(RequestInfinityScoreAll()); }
  void ShowRanking(const std::vector<RankingPlayerInfo>& ranking);

  TemplatePtr rankItemPrefab_;
  Ref<UIGrid> uiGrid_;
  std::vector<RankingPlayerInfo> friendScoreInfoList;
  std::vector<RankingPlayerInfo> globalScoreInfoList;
};

Task EndlessBattleLobbyMain::RequestInfinityScoreAll() {
  // Emptied before the first request, so that a failed one leaves no scores of an earlier call
  // behind.
  friendScoreInfoList.clear();
  globalScoreInfoList.clear();

  const auto friends = co_await RequestScores(APIInfinityScoreAllReq::FRIEND);
  if (!friends) co_return;
  friendScoreInfoList = friends->field;
  // Highest score first, and equal scores keep the order of the answer. The global list is not
  // sorted here, so its ranks follow the answer as it came.
  std::ranges::stable_sort(friendScoreInfoList, std::greater(), &RankingPlayerInfo::score);

  const auto everybody = co_await RequestScores(APIInfinityScoreAllReq::GLOBAL);
  if (!everybody) co_return;
  globalScoreInfoList = everybody->field;
  // Drawn after both answers are in; a failure of either request ends the task before this point.
  InitFriendScrollView();
}

void EndlessBattleLobbyMain::ShowRanking(const std::vector<RankingPlayerInfo>& ranking) {
  ClearItem();
  int rank = 0;
  for (const RankingPlayerInfo& info : ranking) {
    const Ref<SceneObject> row = Instantiate(rankItemPrefab_, &uiGrid_->Owner());
    // The rank is the row's place in the list, so scores of 90, 70 and 70 get ranks 1, 2 and 3.
    row->Get<RankingPlayerItem>()->InitRankItem(++rank, info);
  }
  uiGrid_->Reposition();
  CallAfter(kLayoutDelay, "InvokeResetPosition", [this] { InvokeResetPosition(); });
}

void EndlessBattleLobbyMain::InvokeResetPosition() {
  uiGrid_->Reposition();
  // The scroll position is reset after the second layout. A grid without a scroll view above it is
  // only laid out.
  if (const auto view = uiGrid_->Owner().GetInParents<UIScrollView>()) view->ResetPosition();
}

void EndlessBattleLobbyMain::Bind(Binder& bind) {
  BIND_FIELD(rankItemPrefab_);
  BIND_FIELD(uiGrid_);
  BIND_METHOD(InitFriendScrollView);
  BIND_METHOD(InitGlobalScrollView);
}

REGISTER_COMPONENT(EndlessBattleLobbyMain);
