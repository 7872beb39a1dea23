// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/web_view_ui.h"

#include "platform/engine/binder.h"
#include "platform/engine/resources.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui_label.h"

// Opens a text page over a dialog: Open makes the viewer from its template and returns its
// component, and SetTitle and SetUrl then fill the labels.
Ref<WebViewUI> WebViewUI::Open(const TemplatePtr& viewer, SceneObject& over) {
  const Ref<SceneObject> object = Instantiate(viewer, over);
  RaiseAboveScreen(*object);
  return object->GetInChildren<WebViewUI>();
}

void WebViewUI::SetTitle(const std::string& title) {
  titleLabel_->SetText(title);
}

std::optional<std::string> WebViewUI::PageAt(const std::string& url) {
  // Query and fragment go first: for terms.html?a=1#top the stem is terms, and Page/terms is
  // loaded.
  const std::filesystem::path address = url.substr(0, url.find_first_of("?#"));
  const auto page = Resources().LoadText("Page/" + address.stem().string());
  return page ? std::optional(page->text) : std::nullopt;
}

void WebViewUI::SetUrl(const std::string& url) {
  // An address without a page leaves the label as it was.
  if (const auto page = PageAt(url)) pageLabel_->SetText(*page);
}

void WebViewUI::OnClose() {
  Owner().Destroy();
}

void WebViewUI::Bind(Binder& bind) {
  BIND_FIELD(titleLabel_);
  BIND_FIELD(pageLabel_);
  BIND_METHOD(OnClose);
}

REGISTER_COMPONENT(WebViewUI);
