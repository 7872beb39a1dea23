// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/legal/legal_web_views.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/settings/url_address.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"

namespace {

// Shares of the screen's height.
constexpr double kPageWidth = 1.1;
constexpr double kTopMargin = 0.176;
constexpr double kBottomMargin = 0.12;

}  // namespace

WebViewMargins LegalWebView::MarginsFor(int screenWidth, int screenHeight) {
  const int side = static_cast<int>((screenWidth - screenHeight * kPageWidth) / 2);
  return {.left = side,
          .top = static_cast<int>(screenHeight * kTopMargin),
          .right = side,
          .bottom = static_cast<int>(screenHeight * kBottomMargin)};
}

void LegalWebView::InitWebView() {
  if (!webViewObject) webViewObject = WebViewObject::Create(Owner());
  Resize();
}

void LegalWebView::Resize() {
  webViewObject->SetMargins(MarginsFor(Screen::Width(), Screen::Height()));
}

void LegalWebView::OnEnable() {
  InitWebView();
  webViewObject->LoadURL(Address() + "?v=" + ScCommValuse::Get().browser_version);
  webViewObject->SetVisibility(true);
}

// The window can be resized while the page is up.
void LegalWebView::Update() {
  if (webViewObject) Resize();
}

void LegalWebView::OnDisable() {
  if (webViewObject) webViewObject->SetVisibility(false);
}

// The page lies beside the dialog stack, which outlives every scene, so it goes with its dialog.
void LegalWebView::OnDestroy() {
  if (webViewObject) webViewObject->Owner().Destroy();
}

std::string TermofUseDlgWebView::Address() const {
  return Define::UrlAddress::Instance()->TERM_OF_USE;
}
REGISTER_COMPONENT(TermofUseDlgWebView);

std::string PrivacyPolicyDlgWebView::Address() const {
  return Define::UrlAddress::Instance()->PRIVACY_POLICY;
}
REGISTER_COMPONENT(PrivacyPolicyDlgWebView);
