// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UILabel;

#include "platform/engine/template.h"

// Shows one of the game's own text pages, from the template "Common/WebViewer".
class WebViewUI : public Component {
 public:
  // Lays the viewer over the dialog that opens it, within the dialog stack, so that a dialog opened
  // later covers it as it covers that one.
  static Ref<WebViewUI> Open(const TemplatePtr& viewer, SceneObject& over);
  // The last part of the address names the text resource under "Page/".
  static std::optional<std::string> PageAt(const std::string& url);

  void SetTitle(const std::string& title);
  void SetUrl(const std::string& url);
  void OnClose();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> titleLabel_;
  Ref<UILabel> pageLabel_;
};
