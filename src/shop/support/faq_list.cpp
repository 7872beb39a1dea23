// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "network/records/api_command.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_widget.h"
#include "rules/player/player_function.h"
#include "shop/account/renew_session.h"
#include "shop/support/faq_item.h"

// The list of the dialog "FAQDlg". One answer at a time unfolds and pushes the later items down.
class FaqList : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(FaqContent);
    BIND_FIELD(itemPrefab_);
    BIND_FIELD(grid_);
    BIND_FIELD(scrollView_);
    BIND_FIELD(slider);
    BIND_FIELD(backBt);
  }

 private:
  static constexpr int kAnswerGap = 5;
  static constexpr float kScrollDelay = 0.01f;
  // What the length of the list counts as, in items, beyond or short of their number.
  static constexpr float kExtraWhenOpen = 0.5f;
  // Count() is whole, so adding a half-number never gives a divisor of zero: 4 items give -0.5 and
  // 5 give 0.5.
  static constexpr float kExtraWhenFolded = -4.5f;

  void Start() override {
    // Measured once and cut to a whole number; Step builds on it for both folding and unfolding.
    FaqContentHeight = static_cast<int>(FaqContent->Height());
    // The list is requested only after the session has been renewed.
    RenewSessionThen(WhileAlive(&FaqList::RequestFaqList));
  }

  void RequestFaqList() {
    NetworkProcesser::Request<APIRequestFaqRes>(APICommand::REQUEST_FAQ, APIRequestFaqReq{},
                                                PlayerFunction::request_faq)
        .Then(WhileAlive(&FaqList::ResponsFaqList));
  }

  void ResponsFaqList(const backend::Result<APIRequestFaqRes>& answer) {
    // Also without a list, or the player could never leave.
    backBt->SetEnabled(true);
    if (!answer) return;
    if (answer->field.empty()) return CLog::Warning("ResponsFaqList res.field Null");
    for (const rows::Faq& row : answer->field) {
      const Ref<FaqItem> item = Instantiate(itemPrefab_, &grid_->Owner())->Get<FaqItem>();
      // Count() is read before the item is appended, so it equals the item's place in faqItems_: 0
      // for the first, 1 for the next. OnFaqItemClick relies on that match.
      item->SetData(Count(), row.id, row.question, row.answer,
                    WhileAlive(&FaqList::OnFaqItemClick));
      faqItems_.push_back(item);
    }
    grid_->Reposition();
    scrollView_->ResetPosition();
  }

  void OnFaqItemClick(int index) {
    // Has to be read before the loop folds everything. A tap on the open item gives false, so it
    // is folded and stays so; a tap on a folded one gives true.
    checkOpen = !faqItems_.at(index)->isOpen();
    for (int i = 0; i < Count(); ++i) {
      if (faqItems_[i]->isOpen()) Fold(i);
    }
    if (!checkOpen) return;
    // The task waits before it touches the slider, so the item is already unfolded when the value
    // is set.
    StartTask(ChangeValue(index));
    Unfold(index);
  }

  void Fold(int index) {
    faqItems_[index]->CloseContent();
    // Undoes Unfold by moving the same later items by the same step, which brings them back to
    // where they were.
    for (int i = index + 1; i < Count(); ++i) faqItems_[i]->MoveUpToRecoverSpace(Step());
  }

  void Unfold(int index) {
    faqItems_[index]->OpenContent();
    for (int i = index + 1; i < Count(); ++i) faqItems_[i]->MoveDownToMakeSpace(Step());
  }

  Task ChangeValue(int index) {
    co_await WaitSeconds(kScrollDelay);
    // For index 3 of 10 items whenOpen is 3 / 10.5, about 0.29, and whenFolded is 3 / 5.5, about
    // 0.55. For index 6 whenFolded would be 6 / 5.5, past the end of the bar, so whenOpen is used
    // instead.
    const float whenOpen = index / (Count() + kExtraWhenOpen);
    const float whenFolded = index / (Count() + kExtraWhenFolded);
    // checkOpen is read after the wait, so a tap made in the meantime counts.
    slider->SetValue(checkOpen || whenFolded >= 1 ? whenOpen : whenFolded);
  }

  int Count() const { return static_cast<int>(faqItems_.size()); }
  // An answer 120 high moves the later items by 125.
  int Step() const { return FaqContentHeight + kAnswerGap; }

  std::vector<Ref<FaqItem>> faqItems_;
  Ref<UIWidget> FaqContent;  // as high as an unfolded answer
  TemplatePtr itemPrefab_;
  Ref<UIGrid> grid_;
  Ref<UIScrollView> scrollView_;
  Ref<UIScrollBar> slider;
  Ref<TapArea> backBt;
  int FaqContentHeight = 0;
  bool checkOpen = false;
};
REGISTER_COMPONENT(FaqList);
