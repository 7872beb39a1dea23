// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Writes a number in the world with digit sprites, centred on its object.
class QuarnSpriteNumberUtil : public Component {
 public:
  // Each call adds a row of digits.
  void InitNumber(int number, const std::string& layername, int depth);
  void Bind(Binder& bind) override;

 private:
  std::vector<SpritePtr> number0_9;
  float custom_height = 0;  // both are added to the step from digit to digit
  float custom_width = 0;
};

// Writes a number above a unit, once. An enemy's is green, smaller and mirrored like its owner.
class SpriteNumbers : public Component {
 public:
  void CreateImageArea(int value, const std::string& layer, int depth, bool isPlayerUnit);
  Ref<SceneObject> CreateSpriteNumber(char nameNumber, const std::string& layer, int depth,
                                      bool isPlayerUnit) const;

 private:
  std::vector<SpritePtr> spriteSheet_;
  bool previouslyCreated = false;
};
