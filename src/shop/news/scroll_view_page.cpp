// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/news/scroll_view_page.h"

#include "network/models/news_models.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "shop/news/news_title.h"

// Builds a page of notices and keeps its scroll bar in step with the open one. Each row becomes a
// title under the grid, made from the plain template or, when it has an image path, from the
// banner one. The titles report back through OnOpenNews and OnCloseNews, and an opening leads
// after a short delay to DelayCenterOn, which works from the running count of titles.
void ScrollViewPage::InitScrollViewSlide(std::span<const rows::News> newsList, int layer) {
  scrollView_->Panel().SetDepth(layer + 1);
  for (const rows::News& news : newsList) {
    const TemplatePtr& kind =
        news.img_path.empty() ? newsTitlePrefab_ : newsTitleAttachedImagePrefab_;
    const Ref<NewsTitle> title = Instantiate(kind, newsTitleGrid_)->Get<NewsTitle>();
    title->InitNews(news, WhileAlive(&ScrollViewPage::OnOpenNews),
                    WhileAlive(&ScrollViewPage::OnCloseNews));
    ++sumTitleSize_;
  }
  ResetGrid();
}

void ScrollViewPage::ResetGrid() {
  // A title hangs under the one before it, so a change of height in one has to be passed on to the
  // others.
  for (const Ref<SceneObject>& title : newsTitleGrid_->Children())
    UIRect::On(*title)->UpdateAnchors();
}

void ScrollViewPage::OnOpenNews(Ref<SceneObject> childTransform) {
  // The old title closes before the new one is stored, because a close reported through
  // OnCloseNews clears openChildTrans_.
  if (openChildTrans_) openChildTrans_->Get<NewsTitle>()->CloseDetail();
  openChildTrans_ = childTransform;
  openTitle_ = childTransform->SiblingIndex() + indent_;
  CallAfter(kCenterDelay, "DelayCenterOn", [this] { DelayCenterOn(); });
}

void ScrollViewPage::OnCloseNews() {
  openChildTrans_ = nullptr;
  ResetGrid();
}

void ScrollViewPage::DelayCenterOn() {
  // With ten titles, opening the one at index 4 gives 4.2 * 1.02 / 10, about 0.43 of the bar.
  if (scrollView_->bar) scrollView_->bar->SetValue(openTitle_ * offSet_ / sumTitleSize_);
}

void ScrollViewPage::Bind(Binder& bind) {
  BIND_FIELD(newsTitlePrefab_);
  BIND_FIELD(newsTitleAttachedImagePrefab_);
  BIND_FIELD(newsTitleGrid_);
  BIND_FIELD(scrollView_);
}

REGISTER_COMPONENT(ScrollViewPage);
