// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/power_up/level_drum_roll.h"

#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"

// `chosen` is a number and not an index, and must lie between 1 and `highest`. The callback is
// replaced first, so a choice reported while the drum moves already goes to the new caller.
void LevelDrumRoll::Open(int highest, int chosen, std::function<void(int)> onChoose) {
  onChoose_ = std::move(onChoose);
  Owner().SetActive(true);
  SceneObject& drum = levelCountCenterOnChild->Owner();
  while (drum.ChildCount() < highest) AddNumber();
  // Numbers are kept from one opening to the next. After an opening with 10, one with 4 hides 5 to
  // 10, and a later one with 8 shows 5 to 8 again without making new ones.
  for (int i = 0; i < drum.ChildCount(); ++i) drum.Child(i)->SetActive(i < highest);
  // The grid is laid out before the jump, which needs the numbers in their final places.
  drum.Get<UIGrid>()->Reposition();
  levelCountCenterOnChild->JumpTo(drum.Child(chosen - 1));
}

// The new number is already a child of the drum when it is counted, so the first one reads 1.
void LevelDrumRoll::AddNumber() {
  SceneObject& drum = levelCountCenterOnChild->Owner();
  const Ref<SceneObject> number = Instantiate(numberPrefab, drum);
  number->SetName("Count" + std::to_string(drum.ChildCount()));
  number->Get<UILabel>()->SetText(std::to_string(drum.ChildCount()));
  number->Get<UIButton>()->onClick.Add(*this, [this, number] { SelectLevelCount(number); });
}

// Numbers are added in order and stay, so the sibling index plus one is the number shown. Nothing
// is reported when no number is given.
void LevelDrumRoll::ScrollLevelCount(Ref<SceneObject> number) {
  if (number) onChoose_(number->SiblingIndex() + 1);
}

// A tap on the number in the middle confirms it by closing the drum. A tap elsewhere only brings
// that number to the middle.
void LevelDrumRoll::SelectLevelCount(Ref<SceneObject> number) {
  if (number == levelCountCenterOnChild->CenteredObject()) return CloseDrumRoll();
  levelCountCenterOnChild->CenterOn(number);
}

void LevelDrumRoll::Bind(Binder& bind) {
  BIND_FIELD(numberPrefab);
  BIND_FIELD(levelCountCenterOnChild);
  BIND_METHOD(CloseDrumRoll);
  BIND_METHOD(ScrollLevelCount);
}

REGISTER_COMPONENT(LevelDrumRoll);
