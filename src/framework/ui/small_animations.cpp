// SPDX-License-Identifier: GPL-3.0-or-later
// Components that start, stop or follow a small animation of their element.

#include "platform/engine/binder.h"
#include "platform/engine/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_sprite_animation.h"
#include "platform/ui/ui_tween.h"

// Plays a sprite animation again and again after random pauses.
class AutoSpriteAnimationInterval : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(min_interval);
    BIND_FIELD(max_interval);
    BIND_OPTIONAL(targetAni);
  }

 private:
  void Start() override {
    if (targetAni) StartTask(Repeat());
  }

  Task Repeat() {
    for (;;) {
      co_await WaitSeconds(Random::Range(min_interval, max_interval));
      targetAni->Owner().SetActive(true);
      targetAni->Restart();
    }
  }

  float min_interval = 1;
  float max_interval = 2;
  Ref<UISpriteAnimation> targetAni;
};

// Hides some sprites while a sprite animation plays.
class SpriteAnimationHelperForAutoHide : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(uispriteanimation_);
    BIND_FIELD(hideSpriteList_);
  }

 private:
  void Start() override { uispriteanimation_->Pause(); }

  void Update() override {
    const UISpriteAnimation& animation = *uispriteanimation_;
    const bool hides = animation.IsPlaying() && animation.Frame() + 1 < animation.FrameCount();
    for (const Ref<UISprite>& sprite : hideSpriteList_) sprite->SetEnabled(!hides);
  }

  Ref<UISpriteAnimation> uispriteanimation_;
  std::vector<Ref<UISprite>> hideSpriteList_;
};

// Shows an object once a sprite animation has ended.
class NewIconAnimationHelper : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(animationFinishThenActiveObject);
    BIND_FIELD(spriteAnimation);
  }

 private:
  void Update() override {
    if (!spriteAnimation->IsPlaying()) animationFinishThenActiveObject->SetActive(true);
  }

  Ref<SceneObject> animationFinishThenActiveObject;
  Ref<UISpriteAnimation> spriteAnimation;
};

// Plays its element's tweens from their start whenever it is shown.
class AutoEnableTween : public Component {
  void OnEnable() override {
    for (const auto& component : Owner().ComponentList()) {
      if (auto* tween = dynamic_cast<UITween*>(component.get())) tween->Restart();
    }
  }
};

// Makes a position tween start or end where its element stands, and move along one axis only.
class AutoEnableTweenPositionSettingUtil : public Component {
 public:
  enum class FROM_TO { FROM, TO };
  enum class DIR { VERTICAL, HORIZON };
  BOOST_DESCRIBE_NESTED_ENUM(FROM_TO, FROM, TO)
  BOOST_DESCRIBE_NESTED_ENUM(DIR, VERTICAL, HORIZON)

  void Bind(Binder& bind) override {
    BIND_FIELD(setfromto);
    BIND_FIELD(setDir);
  }

 private:
  void Start() override {
    TweenPosition& tween = *Get<TweenPosition>();
    Vec2& here = setfromto == FROM_TO::TO ? tween.to : tween.from;
    Vec2& away = setfromto == FROM_TO::TO ? tween.from : tween.to;
    here = Owner().LocalPosition();
    const int fixedAxis = setDir == DIR::VERTICAL ? 0 : 1;
    away[fixedAxis] = here[fixedAxis];
    tween.SetEnabled(true);
  }

  FROM_TO setfromto = FROM_TO::FROM;
  DIR setDir = DIR::VERTICAL;
};

// Lets an element that was hidden in the middle of a shake come back still.
class ShakeObject : public Component {
  void OnEnable() override { Tween::Stop(Owner()); }
};

REGISTER_COMPONENT(AutoSpriteAnimationInterval);
REGISTER_COMPONENT(SpriteAnimationHelperForAutoHide);
REGISTER_COMPONENT(NewIconAnimationHelper);
REGISTER_COMPONENT(AutoEnableTween);
REGISTER_COMPONENT(AutoEnableTweenPositionSettingUtil);
REGISTER_COMPONENT(ShakeObject);
