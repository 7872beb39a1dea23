// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/stage/camera_controller.h"
#include "framework/core/global_scene_data_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"

// Fits the bottom menu's backing to its buttons, and fades widgets while the map is being pressed.
class LobbyBottomToggleButton : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(cameraController);
    BIND_FIELD(transparencyObjectList);
    BIND_FIELD(bottomMenuSet);
    BIND_FIELD(fadeSpeed);
  }

 private:
  static constexpr float kButtonWidth = 100;
  static constexpr float kFaintest = 0.2f;

  void Start() override {
    const Ref<SceneObject> backing = bottomMenuSet->FindChild("blackmask");
    for (const Ref<SceneObject>& button : bottomMenuSet->FindChild("grid")->Children()) {
      if (button->IsActiveSelf()) continue;
      backing->SetLocalPosition(backing->LocalPosition() - Vec3(kButtonWidth, 0, 0));
    }
  }

  void Update() override {
    const float step =
        Time::Delta() * (cameraController->stopForceMovement_ ? -fadeSpeed : fadeSpeed);
    for (const Ref<UIWidget>& widget : transparencyObjectList) {
      widget->SetAlpha(std::clamp(widget->Alpha() + step, kFaintest, 1.0f));
    }
  }

  Ref<CameraController> cameraController;
  std::vector<Ref<UIWidget>> transparencyObjectList;
  Ref<SceneObject> bottomMenuSet;
  float fadeSpeed = 5;
};
REGISTER_COMPONENT(LobbyBottomToggleButton);

// Starts a label with the place name that another screen has left.
class PrefactureNameController : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELD(label); }

 private:
  void OnCreate() override { label->SetText(GlobalSceneDataManager::Instance().prefactureName); }

  Ref<UILabel> label;
};
REGISTER_COMPONENT(PrefactureNameController);

// Gives a panel a fixed depth, whatever the dialog stack gave it.
class ResetPanelDepth : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(missionGetDlg);
    BIND_FIELD(depth);
  }

 private:
  void Start() override { missionGetDlg->SetDepth(depth); }

  Ref<UIPanel> missionGetDlg;
  int depth = 0;
};
REGISTER_COMPONENT(ResetPanelDepth);

// Lets a button hide the panel that this sits on.
class CurrencyPanelController : public Component {
 public:
  void ClosePanel() { Owner().SetActive(false); }
  void Bind(Binder& bind) override { BIND_METHOD(ClosePanel); }
};
REGISTER_COMPONENT(CurrencyPanelController);
