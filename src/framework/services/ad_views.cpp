// SPDX-License-Identifier: GPL-3.0-or-later
// The looks of the rewarded video and of the banner. Both advertise the game itself.

#include "platform/device/ads.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"

// Shows how much of the film is left, and lets the player leave it.
class RewardedVideoView : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(progress_);
    BIND_FIELD(countdown_);
    BIND_METHOD(OnClose);
  }

 private:
  void LateUpdate() override {
    constexpr float kLength = device::RewardedVideo::kSeconds;
    const float watched = device::RewardedVideo::Get().WatchedSeconds();
    progress_->SetValue(watched / kLength);
    countdown_->SetText(fmt::format("ごほうびまで あと{}秒", std::ceil(kLength - watched)));
  }

  void OnClose() { device::RewardedVideo::Get().Close(); }

  Ref<UIProgressBar> progress_;
  Ref<UILabel> countdown_;
};

// Puts the strip where the banner has been placed, with one of its slogans.
class BannerView : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(strip_);
    BIND_FIELD(slogan_);
    BIND_FIELD(slogans_);
    BIND_METHOD(OnStripClick);
  }

 private:
  void LateUpdate() override {
    const device::Banner& banner = device::Banner::Get();
    SceneObject& strip = strip_->Owner();
    strip.SetActive(banner.IsVisible());
    if (!banner.IsVisible()) return;

    Rect area = banner.Area();
    area.y = static_cast<float>(Screen::Height()) - area.Top();
    const Rect place = Camera::Showing(strip)->WorldToScreen().Inverse() * area;
    strip.SetPosition(place.Center());
    strip.SetLocalScale(Vec3(place.width / strip_->Width()));
    slogan_->SetText(slogans_.at(banner.ShownCount() % slogans_.size()));
  }

  void OnStripClick() { device::Banner::Get().Click(); }

  Ref<UIWidget> strip_;
  Ref<UILabel> slogan_;
  std::vector<std::string> slogans_;
};

REGISTER_COMPONENT(RewardedVideoView);
REGISTER_COMPONENT(BannerView);
