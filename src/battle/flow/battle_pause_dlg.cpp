// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_pause_dlg.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kQuestionFontSize = 24;

void PlayPopupSound() {
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_POPUP);
}

}  // namespace

std::string BattlePauseDlg::ClockText(int seconds) {
  // A clock resumed late reads zero rather than a negative time.
  const int left = std::max(0, seconds);
  return FormatText("{0:D2}:{1:D2}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

void BattlePauseDlg::ShowPanel(ChoiceCallback callback) {
  callbackFunc = std::move(callback);
  Owner().SetActive(true);
  remainTimeLabel_->Owner().SetActive(false);
  PlayPopupSound();
  UIButton& retire = *Owner().FindDescendant("retireButton")->Get<UIButton>();
  retire.SetInteractable(UserInfoManager::Instance().IsTutorialOver());
}

void BattlePauseDlg::ShowRaidPanel(ChoiceCallback callback, int remainTime) {
  callbackFunc = std::move(callback);
  Owner().SetActive(true);
  remainTimeLabel_->Owner().SetActive(true);
  remainTimeLabel_->SetText(ClockText(remainTime));
  bShowRemainTime_ = true;
  curRemainTime_ = static_cast<float>(remainTime);
}

void BattlePauseDlg::Update() {
  if (!bShowRemainTime_) return;
  curRemainTime_ = std::max(0.0f, curRemainTime_ - Time::RealDelta());
  remainTimeLabel_->SetText(ClockText(static_cast<int>(curRemainTime_)));
  if (curRemainTime_ > 0) return;
  bShowRemainTime_ = false;
  Close(kTimeOver);
}

void BattlePauseDlg::Close(const std::string& choice) {
  if (callbackFunc) callbackFunc(choice);
  Owner().SetActive(false);
}

void BattlePauseDlg::OnResumeClick() {
  Close(kResume);
  PlayPopupSound();
}

// The question darkens the pause panel that waits behind it. It names the plain lamp in every kind
// of battle, as the game's design words it, though the endless mode and the raids were paid for
// with a rainbow lamp.
void BattlePauseDlg::OnRetireClick() {
  if (!UserInfoManager::Instance().IsTutorialOver()) return;
  const Ref<SceneObject> question = DialogManager::Instance().AddDialog(
      "DefaultYesNo", "あきらめてもペタロが1本消費されるゾ。\n本当にあきらめる？",
      WhileAlive(&BattlePauseDlg::OnRetireConfirm), Dialog::BLACK_MASK);
  question->FindDescendant("CommentLabel")->Get<UILabel>()->fontSize = kQuestionFontSize;
}

void BattlePauseDlg::OnRetireConfirm(const std::string& id) {
  if (id != "Yes") return;
  Close(kExit);
  PlayPopupSound();
}

void BattlePauseDlg::Bind(Binder& bind) {
  BIND_FIELD(remainTimeLabel_);
  BIND_METHOD(OnResumeClick);
  BIND_METHOD(OnRetireClick);
}

REGISTER_COMPONENT(BattlePauseDlg);
