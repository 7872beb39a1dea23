// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/singleton.h"
#include "platform/ui/anchors.h"
#include "startup/tutorial/guide_placement.h"
#include "startup/tutorial/tutorial_scenario.h"

class FloatingElement;
class TweenPosition;
class UILabel;
class UIWidget;
namespace NetworkCommClass {
struct Reward;
}

// Walks a new player through the scenario. Its rows say what is shown; what a step does to the game
// is in the hooks (tutorial_hooks.cpp), by step number. The tutorial takes every tap itself and
// presses the controls for the player.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  void StartToStep(int startStep);
  // For a battle of the scenario that the server settled while the game was stopped before the
  // result screen: reports the step that follows the battle and goes on after it, so that the
  // battle is neither fought nor paid again.
  void StartAfterSettledBattle(int reportedStep);
  void Stop();
  void NextStep();
  // 0 until it has been started.
  int Step() const { return step_; }

  void OnSceneLoaded(int level);
  void OnSpeechTouch();
  void OnFocusTouch();
  void OnRewardOk();
  void Skip();

  static void ChangeLayersRecursively(SceneObject& parent, const std::string& layerName);
  static void ChangeDialogLayer(SceneObject& dialog, const std::string& layerName);

  void Bind(Binder& bind) override;

 private:
  void OnAwake() override;
  void Update() override;
  void LateUpdate() override;
  void LoadTutorialText();
  const TutorialScenario& Row() const { return tutorialScenarioList_.at(step_); }
  void Process();
  void ShowAction(const TutorialScenario& row);
  void PlaceSpeech();
  void HidePanels();
  void ClearFlags();
  void Focus();
  void PlaceHole();
  void FollowControls();
  void AimArrow();
  void StartArrowAnimation();

  // The hooks.
  void ExceptionBeforeAction();
  bool IsStepOver();
  void ExceptionAction();
  void NetworkAction(int step);
  Ref<SceneObject> Tagged() const;
  void MarkAt(Ref<SceneObject> object);
  bool FollowDrawButton();
  void PressForPlayer();
  void StartBattle();
  void ChooseHelper();
  Task ChooseLessons();
  void OpenUnitPopup();

  // Progress and rewards.
  // With startAfter, goes on at the step after it once the server has it.
  void SendStepToServer(int step, bool startAfter = false);
  Task ReportAndGoOn(int step, bool startAfter);
  void OfferStepAgain();
  // Sets `accepted` once the server has the step and the profile its rewards.
  Task Report(int step, bool skipping, bool* accepted);
  Task ClimbLadder();
  void ReceiveProcess(const NetworkCommClass::Reward& reward);

  Ref<UILabel> dialogueLabel_;
  Ref<SceneObject> tempTagObject_;  // moved onto a control that has no tag of its own
  Ref<SceneObject> marked_;         // that control
  Ref<SceneObject> speechUI_;
  Ref<SceneObject> speechBubble_;
  // Where the bubble's lower edge lies: below the middle of the screen, above it, or at the top,
  // where the guide hangs below the bubble instead of standing on it.
  std::optional<EdgeAnchor> lowSpeech_;
  std::optional<EdgeAnchor> highSpeech_;
  std::optional<EdgeAnchor> topSpeech_;
  Ref<SceneObject> guideAbove_;
  Ref<SceneObject> guideBelow_;
  Ref<SceneObject> standByUI_;
  Ref<SceneObject> waitTouchUI_;
  Ref<SceneObject> recvRewardUI_;
  Ref<UILabel> recvRewardLabel;
  Ref<UIWidget> touchFocus_;  // the hole; the dark pieces around it are its children
  Ref<TweenPosition> arrowSprite_;
  GuidePlacement::ArrowPlace arrowPlace_;
  double arrowCheckedAt_ = 0;  // when the words around the arrow were last looked at
  // What the hole stands around, where and how large that was when the hole was placed, and what
  // the window showed then, which the hole was cut to.
  Ref<SceneObject> focused_;
  Vec2 focusedAt_{0};
  Vec2 focusedScale_{0};
  Rect windowAt_;
  Ref<SceneObject> skipButton_;
  Ref<FloatingElement> stage1ObForNuiPosition_;
  Ref<FloatingElement> stage2ObForNuiPosition_;

  std::map<int, TutorialScenario> tutorialScenarioList_;
  // Remembered from one step for a later one.
  Ref<SceneObject> tempCloneObject_;
  Ref<SceneObject> tempCloneObject2_;
  Ref<SceneObject> viewObject_;
  bool bStart_ = false;
  bool bNotSelectFriend_ = false;
  bool bBattleStartFlag_ = false;
  bool bSendServerFlag_ = false;
  int step_ = 0;
  double standBySecTimer_ = 0;
  std::size_t nowDialogueLine_ = 0;
  int oldSceneIndex_ = 0;
};
