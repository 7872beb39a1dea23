#pragma once

#include "platform/engine/component.h"

// The base of the shows that announce a battle item.
class SkillAnimationController : public Component {
 public:
  bool showAnimation = true;  // false goes straight to the effect
};
