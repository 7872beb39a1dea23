// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_base.h"

#include "framework/core/time_scale_controller.h"
#include "framework/services/sound_manager.h"
#include "framework/settings/dialog_setting.h"
#include "platform/engine/binder.h"
#include "platform/render/collider.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_tween.h"

namespace {

// Carries a dialog from set-up to destruction. SetDialog stores its data, Start plays the sound
// and grows the root, OnButtonClick passes a button's name to the callback, and Close gives back
// the time and then shrinks the root or destroys it at once. bCloseFlag_ joins these steps: a
// dialog closed before its Start does not pop up, and a second Close has no effect.
constexpr float kTweenSeconds = 0.2f;
constexpr Vec2 kScaleWhenOpening{0.7f};
constexpr Vec2 kScaleWhenClosed{0.6f};
constexpr Vec2 kFullScale{1};

}  // namespace

void DialogBase::SetDialog(int depth, std::string name, const Dialog::Comment& comment,
                           DialogCallback callback, Dialog::Option option) {
  depth_ = depth;
  name_ = std::move(name);
  comment_ = comment.text.value_or("");
  dialogCallback_ = std::move(callback);
  option_ = option;
  // comment_ becomes empty when there is no message, but the label is then left alone.
  if (comment.text && commentLabel_) commentLabel_->SetText(comment_);
}

void DialogBase::Start() {
  if (bCloseFlag_) return;
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_POPUP);
  PlayTween<TweenScale>(Owner(), kScaleWhenOpening, kFullScale, kTweenSeconds,
                        DialogSetting::Instance()->startAniCurve_);
}

void DialogBase::SetComment(const std::string& comment) {
  comment_ = comment;
  if (commentLabel_) commentLabel_->SetText(comment);
}

void DialogBase::Close(bool bAnimation) {
  // The flag is set by the same expression that tests it, so the time is released and the sound
  // played once, however often a button is pressed during the shrinking.
  if (std::exchange(bCloseFlag_, true) || IsDestroyed()) return;
  ReleaseTime();
  if (bAnimation) {
    ShrinkAway();
  } else {
    Owner().Destroy();
  }
  SoundManager::Instance().PlayEffect(SoundManager::POPUP_CLOSE);
}

void DialogBase::ReleaseTime() const {
  // Only a dialog opened with this flag may withdraw the request; others would end a stop that is
  // not theirs.
  if (option_ & Dialog::STOP_TIME_SCAIL) {
    TimeScaleController::RestoreTimeScale(TimeScaleController::kDialog);
  }
}

void DialogBase::ShrinkAway() {
  // The mask goes on swallowing taps until the dialog has gone.
  for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
    if (collider->Owner().Name() != "Mask") collider->SetEnabled(false);
  }
  // The end of the tween is what destroys the dialog, so it is not relied on in stopped time or on
  // an inactive object. Close has already released this dialog's own stop, so a scale of 0 comes
  // from another request.
  if (TimeScaleController::GetTimeScale() == 0 || !Owner().IsActive()) return Owner().Destroy();

  // The curve falls, so this runs from the full scale down.
  const auto tween = PlayTween<TweenScale>(Owner(), kScaleWhenClosed, kFullScale, kTweenSeconds,
                                           DialogSetting::Instance()->endAniCurve_);
  tween->onFinished.Add(*this, [this] { OnCompleteCloseAnimaition(); });
}

void DialogBase::OnCompleteCloseAnimaition() {
  Owner().Destroy();
}

void DialogBase::OnButtonClick(const std::string& buttonName) {
  if (dialogCallback_) dialogCallback_(buttonName);
}

void DialogBase::Bind(Binder& bind) {
  // A template may lack this label, hence the null checks wherever it is used.
  BIND_OPTIONAL(commentLabel_);
  BIND_METHOD(Close);
  BIND_METHOD(OnButtonClick);
}

REGISTER_COMPONENT(DialogBase);
