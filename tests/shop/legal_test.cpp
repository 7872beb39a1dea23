// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/ui/ui_scroll_view.h"
#include "shop/legal/legal_web_views.h"
#include "support/game_test.h"

namespace {

using LegalTest = GameTest;

TEST(LegalMarginsTest, FollowTheScreensHeight) {
  EXPECT_EQ(LegalWebView::MarginsFor(1920, 1080), (WebViewMargins{366, 190, 366, 129}));
  EXPECT_EQ(LegalWebView::MarginsFor(1280, 720), (WebViewMargins{243, 126, 243, 86}));
  EXPECT_EQ(LegalWebView::MarginsFor(1080, 1080).left, -54);
}

TEST_F(LegalTest, EachDialogShowsItsTextAndTakesItAlongWhenClosed) {
  const std::pair<const char*, const char*> texts[] = {{"TermofUseDlg", "してはいけないこと"},
                                                       {"PrivacyPolicyDlg", "保存する情報"},
                                                       {"CommercialLawDlg", "販売について"},
                                                       {"PaymentLawDlg", "残高と有効期限"},
                                                       {"LicenseDlg", "zlib License"}};
  for (const auto& [dialog, text] : texts) {
    DialogManager::Instance().AddDialog(dialog, {}, {}, Dialog::BLACK_MASK);
    Play(fmt::format(
        "wait 0.5\n expect text \"{0}\"\n tap Close\n wait 0.5\n expect not text \"{0}\"", text));
  }
}

TEST_F(LegalTest, APageIsAskedForWithTheBrowserVersion) {
  ScCommValuse::Get().browser_version = "3";
  DialogManager::Instance().AddDialog("TermofUseDlg");
  EXPECT_EQ(Scene::FindFirst<WebViewObject>()->Url(), "https://example.com/lantern-lane/terms?v=3");
}

// The back key at the title asks whether to quit above an open page, and the page still scrolls
// and closes after "いいえ".
TEST_F(LegalTest, APageLiesBeneathTheQuitQuestionAndScrollsAndClosesAfterNo) {
  StartGame();
  Play("include tests/journeys/steps/title.play\n until tappable ConfirmTermsDlg/SHOWTERMS");
  for (const char* dialog : {"TermofUseDlg", "PrivacyPolicyDlg"}) {
    DialogManager::Instance().AddDialog(dialog, {}, {}, Dialog::BLACK_MASK);
    Play("wait 0.5\n include tests/journeys/steps/decline_quit.play");
    const Ref<WebViewObject> page = Scene::FindFirst<WebViewObject>();
    const Ref<UIScrollView> view = page->Owner().GetInChildren<UIScrollView>();
    const float before = view->Offset().y;
    Play("drag 560,450 560,200\n wait 1");
    EXPECT_GT(view->Offset().y, before + 100) << dialog;
    Play(fmt::format("tap {}/Close\n wait 0.5", dialog));
    EXPECT_FALSE(page && page->Owner().IsActive()) << dialog;
  }
  Play("expect tappable ConfirmTermsDlg/YES");
}

}  // namespace
