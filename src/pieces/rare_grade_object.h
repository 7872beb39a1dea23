// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Lays out a unit's stars in the grid of its object. The highest grades are one rainbow star.
class RareGradeObject : public Component {
 public:
  void InitGrade(int grade);
  void ClearChildItem();
  void Bind(Binder& bind) override;

 private:
  TemplatePtr gradePrefab;
};
