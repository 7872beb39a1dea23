// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/engine/random.h"
#include "platform/ui/ui_texture.h"

namespace {

// Plays a storm for as long as the component lives: the clouds get random shapes once, then
// Thunder starts a flash and schedules itself again after a random pause. The flash is a task of
// its own, so the pause counts from its start, not its end.
constexpr int kCloudShapes = 2;
constexpr int kShortestCalm = 3;
constexpr int kLongestCalm = 6;
constexpr float kSecondsPerPicture = 0.1f;
const Color kDarkCloud{0.25f, 0.25f, 0.25f, 1};

}  // namespace

// The storm over a lost battle: clouds that lightning lights up every few seconds.
class LoseThunderEffect : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(thunderUiTexture_);
    BIND_FIELD(thunderImage_);
    BIND_FIELD(cloudUITex_);
    BIND_FIELD(cloudTexImage_);
  }

 private:
  void Start() override {
    for (const auto& cloud : cloudUITex_) {
      // The upper bound is left out, so this picks 0 or 1. The list needs at least kCloudShapes
      // pictures, as at() throws beyond its end.
      cloud->picture = cloudTexImage_.at(Random::Range(0, kCloudShapes));
      cloud->MakePixelPerfect();
    }
    Thunder();
  }

  void Thunder() {
    StartTask(ThunderCoroutine());
    // The extra one makes the longest calm possible: 3, 4, 5 or 6 seconds.
    CallAfter(Random::Range(kShortestCalm, kLongestCalm + 1), "Thunder", [this] { Thunder(); });
  }

  Task ThunderCoroutine() {
    SetLit(true);
    for (const PicturePtr& bolt : thunderImage_) {
      thunderUiTexture_->picture = bolt;
      // Five pictures make a flash of about half a second. Beyond 30, a flash could outlast the
      // shortest calm and overlap the next.
      co_await WaitSeconds(kSecondsPerPicture);
    }
    SetLit(false);
  }

  void SetLit(bool lit) {
    thunderUiTexture_->Owner().SetActive(lit);
    for (const auto& cloud : cloudUITex_) cloud->color = lit ? Color::White() : kDarkCloud;
  }

  Ref<UITexture> thunderUiTexture_;
  std::vector<PicturePtr> thunderImage_;
  std::vector<Ref<UITexture>> cloudUITex_;
  std::vector<PicturePtr> cloudTexImage_;
};

REGISTER_COMPONENT(LoseThunderEffect);
