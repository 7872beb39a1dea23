// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shop/legal/web_view_object.h"

// Lays a page over its dialog for as long as it is active.
class LegalWebView : public Component {
 public:
  static WebViewMargins MarginsFor(int screenWidth, int screenHeight);

  void InitWebView();
  void Resize();

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual std::string Address() const = 0;

  Ref<WebViewObject> webViewObject;
};

class TermofUseDlgWebView : public LegalWebView {
 private:
  std::string Address() const override;
};

class PrivacyPolicyDlgWebView : public LegalWebView {
 private:
  std::string Address() const override;
};
