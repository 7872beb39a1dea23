// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/camera.h"

#include "platform/engine/binder.h"
#include "platform/engine/engine.h"

namespace {

// Holds plain pointers in the order in which the cameras were enabled. OnEnable and OnDisable
// alone keep it right.
struct EnabledCameras {
  std::vector<Camera*> list;
};

}  // namespace

// If several cameras carry the tag, the one enabled first is taken; if none does, the result is
// empty.
Ref<Camera> Camera::Main() {
  for (Camera* camera : PerRun<EnabledCameras>().list) {
    if (camera->Owner().Tag() == "MainCamera") return camera;
  }
  return {};
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = PerRun<EnabledCameras>().list;
  // Sorts a copy, and a stable sort leaves cameras of equal depth in the order they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Ref<Camera> Camera::Showing(const SceneObject& object) {
  Camera* topmost = nullptr;
  for (Camera* camera : PerRun<EnabledCameras>().list) {
    // On equal depth the camera enabled later wins, which agrees with the order of All().
    if (camera->Shows(object.Layer()) && (!topmost || camera->depth >= topmost->depth)) {
      topmost = camera;
    }
  }
  return topmost;
}

bool Camera::Shows(std::string_view layer) const {
  return std::ranges::find(layers, layer) != layers.end();
}

Rect Camera::View() const {
  // The width follows from the screen's shape: a size of 5 at an aspect of 1.6 shows 16 by 10
  // units.
  return Rect::Around(Owner().LocalToWorld().origin,
                      Vec2(Screen::Aspect(), 1) * 2.0f * orthographicSize);
}

Affine Camera::WorldToScreen() const {
  const Rect view = View();
  // One scale serves both axes, as the view has the screen's aspect: 1080 pixels over 10 units
  // make 108 a unit. A view without height gets 0 instead of a division by zero.
  const float scale = view.height > 0 ? static_cast<float>(Screen::Height()) / view.height : 0;
  return {{scale, 0}, {0, scale}, -view.Min() * scale};
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
  return WorldToScreenPoint(point) / Screen::Size();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const {
  return View().Min() + point * View().Size();
}

Vec2 Camera::ProjectTo(const Camera& other, Vec2 point) const {
  return other.ViewportToWorldPoint(WorldToViewportPoint(point));
}

void Camera::OnEnable() {
  PerRun<EnabledCameras>().list.push_back(this);
}

void Camera::OnDisable() {
  std::erase(PerRun<EnabledCameras>().list, this);
}

void Camera::Bind(Binder& bind) {
  BIND_FIELD(orthographicSize);
  BIND_FIELD(depth);
  BIND_FIELD(layers);
  BIND_FIELD(background);
}

REGISTER_COMPONENT(Camera);
