#pragma once

#include "framework/core/singleton.h"

// Keeps the step at which the home lobby has started the tutorial.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  void StartToStep(int startStep) { step_ = startStep; }
  // 0 until it has been started.
  int Step() const { return step_; }

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }

  int step_ = 0;
};
