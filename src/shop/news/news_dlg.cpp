// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/player/new_mark_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/news_records.h"
#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "rules/content/event_function.h"
#include "shop/account/renew_session.h"
#include "shop/news/scroll_view_page.h"

// The dialog "NewsPopupPanel": the operator's notices on pages that are swiped sideways. The pages
// share one scroll bar, which drives the one in the middle.
class NewsDlg : public DialogBase {
 public:
  // Fetches the notices and lays them out on pages of ten titles. Start renews the session, then
  // RequestNewsNotice asks for the list, ResponseNewsNotice stores it and CallAllPageNews builds
  // the pages. From then on each centering hands the shared scroll bar to the page in the middle
  // and updates the arrows. childCenterNews_ is the index of the page that holds the bar, so the
  // order of pages_ must match that of the pages under newsPages_.
  void GoLeft() { newsPages_->Previous(); }
  void GoRight() { newsPages_->Next(); }

  void Bind(Binder& bind) override {
    DialogBase::Bind(bind);
    BIND_FIELD(window_);
    BIND_FIELD(scrollViewPanel);
    BIND_FIELD(newsPages_);
    BIND_FIELD(scrollSlideNewsPrefab_);
    BIND_FIELD(verticalSlider_);
    BIND_FIELD(previousPage_);
    BIND_FIELD(nextPage_);
    BIND_METHOD(GoLeft);
    BIND_METHOD(GoRight);
  }

 private:
  static constexpr size_t kTitlesPerPage = 10;

  void OnCreate() override {
    // The window takes no taps until ResponseNewsNotice has handled an answer.
    window_->SetEnabled(false);
    ShowArrows();
  }

  // An arrow shows only where there is a page to go to.
  void ShowArrows() {
    // Without pages the index counts as 0 and both arrows are hidden. With three pages, index 0
    // shows only the next arrow, 1 shows both, and 2 only the previous one.
    const int centered = pages_.empty() ? 0 : newsPages_->CenteredIndex();
    previousPage_->SetActive(centered > 0);
    nextPage_->SetActive(centered + 1 < std::ssize(pages_));
  }

  void Start() override {
    DialogBase::Start();
    scrollViewPanel->SetDepth(Get<UIPanel>()->Depth() + 1);
    RenewSessionThen(WhileAlive(&NewsDlg::RequestNewsNotice));
  }

  void RequestNewsNotice() {
    NetworkProcesser::Request<APIGetNewsRes>(APICommand::GET_NEWS, APIGetNewsReq{},
                                             EventFunction::get_news)
        .Then(Callback(&NewsDlg::ResponseNewsNotice));
  }

  void ResponseNewsNotice(const backend::Result<APIGetNewsRes>& answer) {
    if (!answer) return;
    GlobalSceneDataManager::Instance().newsNotifyList_.field = answer->field;
    std::vector<std::string> codes;
    for (const rows::News& news : answer->field) codes.push_back(news.code);
    // Gets the codes of all notices in the answer, including those with a view of 0, which are
    // dropped only when the pages are built.
    NewMarks(NewMarkManager::NEWS).KeepOnly(codes);
    // The list and the marks outlive the dialog, so they are updated even if it was closed while
    // waiting. Everything below touches its widgets and must not run then.
    if (IsDestroyed()) return;

    if (answer->field.empty()) {
      verticalSlider_->Owner().SetActive(false);
    } else {
      StartTask(CallAllPageNews(answer->field));
    }
    window_->SetEnabled(true);
  }

  // Takes its own copy, so that the filter leaves the answer as it is and the notices stay valid
  // while the task runs.
  Task CallAllPageNews(std::vector<rows::News> notices) {
    std::erase_if(notices, [](const rows::News& news) { return news.view == 0; });
    for (size_t first = 0; first < notices.size(); first += kTitlesPerPage) {
      // 23 notices make pages of 10, 10 and 3.
      AddPage(std::span(notices).subspan(first, std::min(kTitlesPerPage, notices.size() - first)));
    }
    if (pages_.empty()) co_return;
    // The grid has to place the new pages before JumpTo can go to the first of them.
    newsPages_->Get<UIGrid>()->Reposition();
    newsPages_->JumpTo(&pages_.front()->Owner());
    co_await NextFrame();
    // The first page gets the bar directly: HandBarToCenteredPage would return early, since
    // childCenterNews_ is already 0.
    pages_.at(childCenterNews_)->View().bar = verticalSlider_;
    ShowArrows();
    newsPages_->onCenter.Add(*this, [this] {
      HandBarToCenteredPage();
      ShowArrows();
    });
  }

  void AddPage(std::span<const rows::News> notices) {
    const Ref<SceneObject> page = Instantiate(scrollSlideNewsPrefab_, &newsPages_->Owner());
    pages_.push_back(page->Get<ScrollViewPage>());
    pages_.back()->InitScrollViewSlide(notices, scrollViewPanel->Depth());
  }

  void HandBarToCenteredPage() {
    const int centered = newsPages_->CenteredIndex();
    // Centering the same page again, as after a swipe that falls back, keeps its scroll position.
    if (centered == childCenterNews_) return;
    UIScrollView& left = pages_.at(childCenterNews_)->View();
    // The old page lets go of the bar before the bar returns to 0, and the new page takes it last,
    // so that the two pages never share it.
    left.bar = nullptr;
    left.ResetPosition();
    verticalSlider_->SetValue(0);
    childCenterNews_ = centered;
    pages_.at(centered)->View().bar = verticalSlider_;
  }

  Ref<TapArea> window_;
  Ref<UIPanel> scrollViewPanel;
  Ref<UICenterOnChild> newsPages_;
  TemplatePtr scrollSlideNewsPrefab_;
  Ref<UIScrollBar> verticalSlider_;
  Ref<SceneObject> previousPage_;
  Ref<SceneObject> nextPage_;
  std::vector<Ref<ScrollViewPage>> pages_;
  int childCenterNews_ = 0;
};
REGISTER_COMPONENT(NewsDlg);
