// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/tutorial/tutorial_manager.h"

#include "framework/core/screen_hooks.h"
#include "framework/core/time_scale_controller.h"
#include "framework/ui/floating_element.h"
#include "platform/device/analytics.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tween.h"

using enum Tutorial::ActionType;

namespace {

constexpr char kFocusCall[] = "Focus";
constexpr char kCompletionEvent[] = "bqzwnm";
constexpr float kArrowBounce = 30;
constexpr double kArrowCheckSeconds = 0.25;

void ReleaseTime() {
  TimeScaleController::RestoreTimeScale(TimeScaleController::kTutorial);
}

}  // namespace

void TutorialManager::OnAwake() {
  Owner().KeepAcrossScenes();
  LoadTutorialText();
}

void TutorialManager::LoadTutorialText() {
  const auto scenario = Resources().LoadText("Text/Tutorial_Scenario");
  if (!scenario) return CLog::Error("Tutorial Text Not Found");
  tutorialScenarioList_ = TutorialScenario::Read(scenario->text);
}

void TutorialManager::StartToStep(int startStep) {
  bStart_ = true;
  step_ = startStep;
  Process();
}

// The skip button goes too: a stopped tutorial has nothing left to skip, and the title, which stops
// it on every visit, must not show it.
void TutorialManager::Stop() {
  ClearFlags();
  HidePanels();
  skipButton_->SetActive(false);
}

void TutorialManager::ClearFlags() {
  bStart_ = false;
  bNotSelectFriend_ = false;
  bBattleStartFlag_ = false;
  bSendServerFlag_ = false;
}

// A hole still waiting to appear belongs to the step that is left, so it is called off.
void TutorialManager::HidePanels() {
  CancelTimedCalls(kFocusCall);
  for (const auto& panel : {speechUI_, waitTouchUI_, standByUI_, recvRewardUI_})
    panel->SetActive(false);
}

void TutorialManager::NextStep() {
  if (step_ >= std::ssize(tutorialScenarioList_)) return Stop();
  ++step_;
  Process();
}

void TutorialManager::Process() {
  if (!bStart_) return;
  skipButton_->SetActive(false);
  ExceptionBeforeAction();
  HidePanels();
  if (Row().bTimeStop_) TimeScaleController::AddTimeScale(TimeScaleController::kTutorial, 0);
  ShowAction(Row());
}

void TutorialManager::ShowAction(const TutorialScenario& row) {
  switch (row.actionType_) {
    case SPEECH:
      PlaceSpeech();
      skipButton_->SetActive(true);
      speechUI_->SetActive(true);
      nowDialogueLine_ = 0;
      return dialogueLabel_->SetText(row.dialogue_.at(0));
    case STAND_BY:
      standBySecTimer_ = Time::Now();
      return standByUI_->SetActive(row.bMaskStandBy_);
    case WAIT_TOUCH:
      touchFocus_->Owner().SetActive(false);
      CallAfter(row.standBySec_, kFocusCall, [this] { Focus(); });
      return waitTouchUI_->SetActive(true);
    case END:
      recvRewardLabel->SetText("夢の石を300個ゲットしたゾ");
      device::TrackEvent(kCompletionEvent);
      [[fallthrough]];
    case REWARD:
      return recvRewardUI_->SetActive(true);
    case NONE:
      return;
  }
}

// A speech row may name, by its tag, the controls that it speaks of. The bubble stands at the foot
// of the screen, or above the middle when a control lies in the lower half; when the controls lie
// in both halves, as a level and the price that raises it do, it goes to the top, over the heading.
void TutorialManager::PlaceSpeech() {
  bool above = false;
  bool below = false;
  for (const auto& subject : Scene::FindAllByTag(Row().focusObjectTag_))
    (subject->Position().y < speechUI_->Position().y ? below : above) = true;
  const bool top = above && below;
  const std::optional<EdgeAnchor>& lowerEdge = below ? highSpeech_ : lowSpeech_;
  UIRect::On(*speechBubble_)->EditAnchors().bottom = top ? topSpeech_ : lowerEdge;
  guideAbove_->SetActive(!top);
  guideBelow_->SetActive(top);
}

void TutorialManager::Update() {
  if (!bStart_) return;
  if (IsStepOver()) NextStep();
  const TutorialScenario& row = Row();
  const bool timed = row.actionType_ == STAND_BY && row.standBySec_ > 0;
  if (timed && Time::Now() - standBySecTimer_ > row.standBySec_) NextStep();
}

void TutorialManager::OnSpeechTouch() {
  if (!bStart_) return;
  if (nowDialogueLine_ + 1 < Row().dialogue_.size()) {
    return dialogueLabel_->SetText(Row().dialogue_[++nowDialogueLine_]);
  }
  ReleaseTime();
  NextStep();
}

void TutorialManager::OnFocusTouch() {
  ReleaseTime();
  ExceptionAction();
}

void TutorialManager::LateUpdate() {
  if (bStart_) FollowControls();
}

// A window that changes its shape lays its controls out anew, and a list may place its rows late;
// the marker and the hole go where their control now is, so that the hole never shows another
// control than the one that the step presses. A control that stays where it was may still meet
// the window's new edge, which the hole is cut to again.
void TutorialManager::FollowControls() {
  if (marked_ && Vec2(marked_->Position()) != Vec2(tempTagObject_->Position())) MarkAt(marked_);
  if (!touchFocus_->Owner().IsActiveSelf() || !focused_) return;
  if (Vec2(focused_->Position()) != focusedAt_ || focused_->WorldScale() != focusedScale_ ||
      GuidePlacement::Window(touchFocus_->Owner()) != windowAt_) {
    PlaceHole();
    return AimArrow();
  }
  // Words may come into place after the arrow: a title filled in, a list laid out late.
  if (Time::RealNow() - arrowCheckedAt_ < kArrowCheckSeconds) return;
  arrowCheckedAt_ = Time::RealNow();
  const Rect opening = UIRect::On(touchFocus_->Owner())->WorldBounds();
  if (!GuidePlacement::IsClear(arrowSprite_->Owner(), arrowPlace_, opening, Owner())) AimArrow();
}

void TutorialManager::Focus() {
  touchFocus_->Owner().SetActive(true);
  PlaceHole();
  StartArrowAnimation();
}

void TutorialManager::PlaceHole() {
  const TutorialScenario& row = Row();
  SceneObject& hole = touchFocus_->Owner();
  touchFocus_->SetSize(Vec2(row.focusCx_, row.focusCy_));
  focused_ = Tagged();
  if (!focused_) return;
  focusedAt_ = Vec2(focused_->Position());
  focusedScale_ = focused_->WorldScale();
  windowAt_ = GuidePlacement::Window(hole);
  hole.SetPosition(focusedAt_);
  const Vec2 scale = focusedScale_ / hole.Parent()->WorldScale();
  const Rect place =
      GuidePlacement::InWindow(row.HoleAround(Vec2(hole.LocalPosition()), scale), *hole.Parent());
  touchFocus_->SetSize(place.Size());
  hole.SetLocalPosition(place.Center());
  hole.SetRotation(row.arrowDirection_ == Tutorial::ArrowDirection::DOWN ? 180 : 0);
}

// The arrow keeps its bounce when its hole only moves. Where its whole bounce would cover another
// control or its words, or leave the window, it bounces less, moves along the hole's edge,
// shrinks, or stands on another side.
void TutorialManager::AimArrow() {
  const Vec2 size(touchFocus_->Width(), static_cast<int>(touchFocus_->Height()));
  const Rect opening = UIRect::On(touchFocus_->Owner())->WorldBounds();
  const auto place = arrowPlace_ =
      GuidePlacement::ClearPlace(arrowSprite_->Owner(), size, opening, Owner(), kArrowBounce);
  arrowSprite_->from = place.from;
  arrowSprite_->to = place.to;
  SceneObject& arrow = arrowSprite_->Owner();
  arrow.SetLocalScale(Vec3(place.scale, place.scale, 1));
  arrow.SetRotation(place.rotation);
}

void TutorialManager::StartArrowAnimation() {
  AimArrow();
  arrowSprite_->Restart();
}

void TutorialManager::ChangeLayersRecursively(SceneObject& parent, const std::string& layerName) {
  for (const Ref<SceneObject>& child : parent.Children()) ChangeDialogLayer(*child, layerName);
}

void TutorialManager::ChangeDialogLayer(SceneObject& dialog, const std::string& layerName) {
  dialog.SetLayer(layerName);
  ChangeLayersRecursively(dialog, layerName);
}

void TutorialManager::Bind(Binder& bind) {
  BIND_FIELD(dialogueLabel_);
  BIND_FIELD(tempTagObject_);
  BIND_FIELD(speechUI_);
  BIND_FIELD(speechBubble_);
  BIND_FIELD(lowSpeech_);
  BIND_FIELD(highSpeech_);
  BIND_FIELD(topSpeech_);
  BIND_FIELD(guideAbove_);
  BIND_FIELD(guideBelow_);
  BIND_FIELD(standByUI_);
  BIND_FIELD(waitTouchUI_);
  BIND_FIELD(recvRewardUI_);
  BIND_FIELD(recvRewardLabel);
  BIND_FIELD(touchFocus_);
  BIND_FIELD(arrowSprite_);
  BIND_FIELD(skipButton_);
  BIND_FIELD(stage1ObForNuiPosition_);
  BIND_FIELD(stage2ObForNuiPosition_);
  BIND_METHOD(OnSpeechTouch);
  BIND_METHOD(OnFocusTouch);
  BIND_METHOD(OnRewardOk);
  BIND_METHOD(Skip);
}

REGISTER_COMPONENT(TutorialManager);

INSTALL_HOOKS(Tutorial) {
  ScreenHooks::Get().tutorialSceneLoaded.Install([](int level) {
    if (const auto tutorial = TutorialManager::Existing()) tutorial->OnSceneLoaded(level);
  });
}
