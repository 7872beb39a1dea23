// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/legal/web_view_object.h"

#include "framework/services/web_view_ui.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/render/camera.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui_label.h"

// Builds a page over a dialog, gives it the text for an address and keeps it fitted to the screen.
// Create leaves it inactive, so margins and address can be set before SetVisibility shows it.
// SetMargins only stores its values; LateUpdate turns them into the frame's place and size.
Ref<WebViewObject> WebViewObject::Create(SceneObject& over) {
  const auto object = InstantiateInactive(Resources().LoadTemplate("Common/WebViewObject"), over);
  object->SetName("WebViewObject");
  RaiseAboveScreen(*object);
  return object->Get<WebViewObject>();
}

void WebViewObject::LoadURL(std::string url) {
  url_ = std::move(url);
  // An address without a page leaves the old text standing, though Url() already returns the new
  // address.
  if (const auto page = WebViewUI::PageAt(url_)) pageLabel_->SetText(*page);
}

void WebViewObject::LateUpdate() {
  const Ref<Camera> camera = Camera::Showing(Owner());
  if (!camera) return;
  // On a screen of 1000 by 600 with margins of 100 at the sides, 60 at the top and 40 at the
  // bottom, the corners are (100, 40) and (900, 540).
  const Vec2 low = camera->ScreenToWorldPoint(Vec2(margins_.left, margins_.bottom));
  const Vec2 high = camera->ScreenToWorldPoint(Screen::Size() - Vec2(margins_.right, margins_.top));
  frame_->Owner().SetPosition((low + high) / 2.0f);
  frame_->SetSize(high - low);
}

void WebViewObject::Bind(Binder& bind) {
  BIND_FIELD(frame_);
  BIND_FIELD(pageLabel_);
}
REGISTER_COMPONENT(WebViewObject);
