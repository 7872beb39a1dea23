// SPDX-License-Identifier: GPL-3.0-or-later
// Components that fit their element to the shape of the screen.

#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr float kTabletAspect = 1.4f;
constexpr float kLaptopAspect = 1.61f;
constexpr float kWideAspect = 2.15f;
constexpr float kWidestAspect = 2.2f;

}  // namespace

// Keeps a scroll view's window just narrower than a screen as high as the root's reference
// height; on a screen narrower than the root's least width that is less than the view shows.
class AutoScrollPanelFixToScreenWidth : public Component {
  void Start() override {
    const float referenceHeight = UIRoot::Showing(Owner())->referenceHeight;
    width_ = referenceHeight / static_cast<float>(Screen::Height()) *
             static_cast<float>(Screen::Width()) * kShare;
    Update();
  }
  // The width stays the one taken at the start; only a change made by someone else is undone.
  void Update() override {
    UIPanel& panel = *Get<UIPanel>();
    if (panel.Width() != width_) panel.SetWidth(width_);
  }

  static constexpr float kShare = 0.995f;
  float width_ = 0;
};

// Fits its element when it first runs and again whenever the screen changes its shape, as a
// window does, each time from what the element's author gave it.
class ScreenFitter : public Component {
 protected:
  virtual void Fit() = 0;

  void FitNow() {
    fittedFor_ = Screen::Size();
    Fit();
  }

 private:
  void Update() override {
    if (fittedFor_ != Screen::Size()) FitNow();
  }

  Vec2 fittedFor_{0};
};

// Gives its widget the screen's size in pixels.
class AutoFitScreen : public ScreenFitter {
  void Start() override { FitNow(); }
  void Fit() override { Get<UIWidget>()->SetSize(Screen::Size()); }
};

// Shows more height on a squarer screen.
class AutoConvertUIRootSizeForIPAD : public ScreenFitter {
  void OnCreate() override {
    authored_ = Get<UIRoot>()->referenceHeight;
    FitNow();
  }

  void Fit() override {
    const float aspect = Screen::Aspect();
    const float tallest = aspect < kTabletAspect ? kTabletHeight : kLaptopHeight;
    Get<UIRoot>()->referenceHeight = aspect < kLaptopAspect ? tallest : authored_;
  }

  static constexpr float kTabletHeight = 720;
  static constexpr float kLaptopHeight = 800;
  float authored_ = 0;
};

// Shrinks its element on a tablet's screen.
class AutoConvertUIWidgetSizeForIPAD : public ScreenFitter {
  void OnCreate() override {
    authored_ = Owner().LocalScale();
    FitNow();
  }

  void Fit() override {
    Owner().SetLocalScale(Screen::Aspect() < kTabletAspect ? authored_ * kShrink : authored_);
  }

  static constexpr Vec3 kShrink{0.76f, 0.76f, 1};
  Vec3 authored_{1};
};

// Narrows the logo on very wide screens.
class FixedLogoSizeForCinemaScope : public ScreenFitter {
  void Start() override {
    authored_ = Get<UIWidget>()->Width();
    FitNow();
  }

  void Fit() override {
    const float aspect = Screen::Aspect();
    const bool keeps = aspect <= kWideAspect || aspect == kWidestAspect;
    const float share = keeps ? 1 : aspect < kWidestAspect ? kWide : kWidest;
    Get<UIWidget>()->SetWidth(keeps ? authored_ : std::trunc(authored_ * share));
  }

  static constexpr float kWide = 0.9f;
  static constexpr float kWidest = 0.72f;
  float authored_ = 0;
};

// Scales its element with the battle camera's zoom.
class IngamePanelAutoScalerByCameraSize : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(camera_);
    BIND_FIELD(defaultSize);
  }

 private:
  void Update() override { Owner().SetLocalScale(Vec3(defaultSize / camera_->orthographicSize)); }

  Ref<Camera> camera_;
  float defaultSize = 5;
};

// Shows this platform's premium stone at the height that the sprite was given.
class DiamondIconPlatformConverter : public Component {
  void Start() override {
    UISprite& sprite = *Get<UISprite>();
    const float height = sprite.Height();
    sprite.SetSpriteName("dia_android");
    if (const auto other = Owner().FindChild("ios")) other->SetActive(false);
    sprite.MakePixelPerfect();
    sprite.aspectLock = AspectLock::fromHeight;
    sprite.SetHeight(height);
  }
};

REGISTER_COMPONENT(AutoScrollPanelFixToScreenWidth);
REGISTER_COMPONENT(AutoFitScreen);
REGISTER_COMPONENT(AutoConvertUIRootSizeForIPAD);
REGISTER_COMPONENT(AutoConvertUIWidgetSizeForIPAD);
REGISTER_COMPONENT(FixedLogoSizeForCinemaScope);
REGISTER_COMPONENT(IngamePanelAutoScalerByCameraSize);
REGISTER_COMPONENT(DiamondIconPlatformConverter);
