// SPDX-License-Identifier: GPL-3.0-or-later
#include "pieces/rare_grade_object.h"

#include "network/shared/define.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_sprite.h"

// Rebuilds the row of stars from nothing, so it can be called again with another grade. Grades
// below MAX_RARE get one star each, and 0 gets none; from MAX_RARE up a single rainbow star stands
// for them all.
void RareGradeObject::InitGrade(int grade) {
  Owner().SetActive(true);
  ClearChildItem();
  if (grade < Define::Constants::MAX_RARE) {
    for (int i = 0; i < grade; ++i) Instantiate(gradePrefab, Owner());
  } else {
    const Ref<UISprite> star = Instantiate(gradePrefab, Owner())->Get<UISprite>();
    star->SetSpriteName("star_rainbow");
    // Comes after the new name, because the size is taken from the sprite now shown.
    star->MakePixelPerfect();
  }
  Get<UIGrid>()->RepositionLater();
}

void RareGradeObject::ClearChildItem() {
  Owner().DestroyChildren();
}

void RareGradeObject::Bind(Binder& bind) {
  BIND_FIELD(gradePrefab);
}

REGISTER_COMPONENT(RareGradeObject);
