// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/engine/component.h"

class UILabel;
class UIWidget;

// Distances from the screen's edges, in pixels.
struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const WebViewMargins&) const = default;
};

// A scrolling page laid over its dialog. It shows the game's own text for an address.
class WebViewObject : public Component {
 public:
  // Hidden at first. It lies above the dialog within the dialog stack, so that a dialog opened
  // later covers it as it covers that one.
  static Ref<WebViewObject> Create(SceneObject& over);

  void LoadURL(std::string url);
  const std::string& Url() const { return url_; }
  void SetVisibility(bool visible) { Owner().SetActive(visible); }
  void SetMargins(WebViewMargins margins) { margins_ = margins; }

  void Bind(Binder& bind) override;

 private:
  void LateUpdate() override;

  Ref<UIWidget> frame_;
  Ref<UILabel> pageLabel_;
  WebViewMargins margins_;
  std::string url_;
};
