#pragma once

#include "platform/engine/component.h"

class UILabel;

// Shows one of the game's own text pages. Make it from the template "Common/WebViewer".
class WebViewUI : public Component {
 public:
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
