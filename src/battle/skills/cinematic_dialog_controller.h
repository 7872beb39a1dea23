#pragma once

#include <functional>

#include "battle/skills/cinematic_controller.h"
#include "battle/skills/leader_skill_controller.h"

struct LeaderSkillInfo;

// The base of the cut-ins that announce a leader skill and then fire it.
class CinematicDialogController : public Component {
 public:
  using CallActiveSkill = std::function<void()>;

  virtual void InitReferences(LeaderSkillController::AnimationType animationType,
                              CallActiveSkill callback, CinematicController::Side side,
                              const LeaderSkillInfo& info) = 0;
};
