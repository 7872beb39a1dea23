// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/stage/camera_controller.h"
#include "platform/engine/binder.h"
#include "platform/render/camera.h"

// Lets the map's camera follow the finger while this full-screen panel is pressed.
class TouchPanelController : public Component {
 public:
  void OnPress(bool isDown) { cameraController->stopForceMovement_ = isDown; }

  void Bind(Binder& bind) override {
    BIND_FIELD(cameraController);
    BIND_METHOD(OnPress);
  }

 private:
  Ref<CameraController> cameraController;
};
REGISTER_COMPONENT(TouchPanelController);

// Makes a second camera show what the main one shows.
class Camera3DController : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELD(mainCamera); }

 private:
  void LateUpdate() override {
    Get<Camera>()->orthographicSize = mainCamera->orthographicSize;
    Owner().SetPosition(mainCamera->Owner().Position());
  }

  Ref<Camera> mainCamera;
};
REGISTER_COMPONENT(Camera3DController);
