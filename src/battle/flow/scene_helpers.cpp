// SPDX-License-Identifier: GPL-3.0-or-later
// Small components of the battle scene that only templates name.

#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"

// Gives each cloud of the lose banner one of two pictures.
class BattleLoseAnimation : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(cloudUITex_);
    BIND_FIELD(cloudTexImage_);
  }

 private:
  void Start() override {
    for (const Ref<UITexture>& cloud : cloudUITex_) {
      cloud->picture = cloudTexImage_.at(Random::Range(0, 2));
      cloud->MakePixelPerfect();
    }
  }

  std::vector<Ref<UITexture>> cloudUITex_;
  std::vector<PicturePtr> cloudTexImage_;
};

// A line of text for a stage's end.
class StageFinishUI : public Component {
 public:
  void SetLabel(std::string text) { label->SetText(std::move(text)); }

  void Bind(Binder& bind) override {
    BIND_FIELD(label);
    BIND_METHOD(SetLabel);
  }

 private:
  Ref<UILabel> label;
};

// The same, under the names that other banners use.
class FinishStageUI : public StageFinishUI {
 public:
  void SetLabelFinish(std::string text) { SetLabel(std::move(text)); }

  void Bind(Binder& bind) override {
    StageFinishUI::Bind(bind);
    BIND_METHOD(SetLabelFinish);
  }
};

// Asks for the battle's frame rate.
class FrameRate : public Component {
  static constexpr int kFramesPerSecond = 60;

  void OnCreate() override { Engine::Get().targetFrameRate = kFramesPerSecond; }
};

// Hides the buttons, for recording a video of the battle.
class VideoRecordingSettings : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_OPTIONAL(buttonPanelToHide);
    BIND_FIELD(ShowButtonPanel);
  }

 private:
  void OnCreate() override {
    if (buttonPanelToHide) buttonPanelToHide->SetActive(ShowButtonPanel);
  }

  Ref<SceneObject> buttonPanelToHide;
  bool ShowButtonPanel = true;
};

REGISTER_COMPONENT(BattleLoseAnimation);
REGISTER_COMPONENT(StageFinishUI);
REGISTER_COMPONENT(FinishStageUI);
REGISTER_COMPONENT(FrameRate);
REGISTER_COMPONENT(VideoRecordingSettings);
