// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Animator;
class UILabel;
class UnitManager;

// The show of a battle item that lasts. It holds the battle until it is tapped; then it applies the
// effect, steps back into the scenery and counts down on the item's button.
class SkillAnimationController : public Component {
 public:
  // Shows and cut-ins carry this tag, by which the tap panel finds them.
  static constexpr char kTag[] = "CinematicSkill";

  // The pause of shows and cut-ins. Each call adds or removes one tap panel, but they all share
  // one stop of the clock.
  static void PauseGame();
  static void ResumeGame();
  // A battle opens with no show on screen, even when the last one ended while shows were still up.
  static void ForgetShows();

  // Does nothing after the first time.
  void StartAnimation();

  void Bind(Binder& bind) override;

  bool showAnimation = true;  // only invincibility can do without

 protected:
  SkillAnimationController(std::string label, float seconds)
      : timeSkill(seconds), idTimeLabelSkill(std::move(label)) {}

  virtual void DoSkillSelected() = 0;
  // The team that blinks near the end: the enemy's, unless this is overridden.
  virtual UnitManager& AffectedTeam() const;
  virtual void StopBlinkControl();
  // Every frame of the countdown. In the last, timeAnimation is 0 or less.
  virtual void OnCountdown() = 0;

  void InitVars();
  void Present(const std::string& state);
  void BeginEffect();
  void RemoveObject();

  const float timeSkill;
  float timeAnimation = 0;  // seconds left
  Ref<Animator> animator;
  Ref<SceneObject> animation;

 private:
  void Update() override;

  void GeneralUpdate();
  void BlinkUnitsControl();
  void CheckPositionAnimation();
  void UpdatePositionAnimation();

  const std::string idTimeLabelSkill;
  Ref<UILabel> secondsLabelButton;
  Ref<SceneObject> invitation;  // the veil, the title and the request to tap
  Vec3 destAnimation{0};
  bool waitingForTap_ = true;
  bool startAnimation = false;
  bool blinkingUnits = true;  // the warning is still to come
  bool inTheCenter = true;
};
