// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/ui/ui_sprite_animation.h"
#include "platform/ui/ui_tween.h"

// Shows an effect for a stretch of time, counted from each activation of its own object.
class AnimationTimeControl : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(AniObj);
    BIND_FIELD(ontime);
    BIND_FIELD(offtime);
  }

 private:
  void OnEnable() override {
    // A skipped run may have left its calls behind.
    CancelTimedCalls();
    AniObj->SetActive(false);
    CallAfter(ontime, "InvokeGetObj", [this] { InvokeGetObj(); });
    CallAfter(offtime, "InvokeDellObj", [this] { InvokeDellObj(); });
  }

  void InvokeGetObj() {
    AniObj->SetActive(true);
    if (const auto frames = AniObj->Get<UISpriteAnimation>()) frames->Play();
    if (const auto fade = AniObj->Get<TweenAlpha>()) fade->Restart();
  }

  void InvokeDellObj() { AniObj->SetActive(false); }

  Ref<SceneObject> AniObj;
  float ontime = 0;
  float offtime = 0;
};

REGISTER_COMPONENT(AnimationTimeControl);
