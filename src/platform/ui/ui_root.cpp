// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_root.h"

#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/layout_pass.h"

// Fits a UI camera to the screen's shape, so that it shows at least referenceHeight units in
// height and minWidth in width. The fit is made on creation and repeated in the layout pass, which
// picks up a changed aspect or field. Lookups start from the camera that shows an object and fall
// back to the object's own parents.
Ref<UIRoot> UIRoot::Showing(const SceneObject& object) {
  const Ref<Camera> camera = Camera::Showing(object);
  return (camera ? camera->Owner() : object).GetInParents<UIRoot>();
}

Vec2 UIRoot::ViewSizeFor(const SceneObject& object) {
  if (const Ref<Camera> camera = Camera::Showing(object)) return camera->View().Size();
  const Ref<UIRoot> root = object.GetInParents<UIRoot>();
  return root ? root->ViewSize() : Vec2(Screen::Aspect(), 1) * kReferenceHeight;
}

Vec2 UIRoot::ViewSize() const {
  // At aspect 0.5 a height of 640 shows 320 across. A minWidth of 400 raises the height to 800.
  return Vec2(Screen::Aspect(), 1) * std::max(referenceHeight, minWidth / Screen::Aspect());
}

void UIRoot::OnCreate() {
  camera_ = Owner().GetInChildren<Camera>(true);
  FitCamera();
  JoinLayout(*this, LayoutStep::kCameras, [this] { FitCamera(); });
}

void UIRoot::FitCamera() {
  // The orthographic size is half the height of the view.
  if (camera_) camera_->orthographicSize = ViewSize().y / 2;
}

void UIRoot::Bind(Binder& bind) {
  BIND_FIELD(referenceHeight);
  BIND_FIELD(minWidth);
}

REGISTER_COMPONENT(UIRoot);
