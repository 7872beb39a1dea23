// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/engine/random.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_label.h"

// A level-design aid: its buttons place and remove sample units, and a label counts them.
class RangerButtonActions : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(RangersGroup);
    BIND_FIELD(RangerPrefab);
    BIND_FIELD(rangeSpawn);
    BIND_FIELD(label);
    BIND_METHOD(AddRangerAction);
    BIND_METHOD(DeleteRangerAction);
    BIND_METHOD(ResetRangers);
  }

 private:
  static constexpr float kGroundY = -5;

  void Start() override { ShowCount(0); }

  void AddRangerAction() {
    // The x is random and the height fixed: a rangeSpawn of 3 spreads the units between -3 and 3
    // around the middle.
    InstantiateAt(RangerPrefab, {Random::Range(-rangeSpawn, rangeSpawn), kGroundY, 0},
                  RangersGroup);
    ShowCount(numRangers + 1);
  }

  void DeleteRangerAction() {
    // Calling back() on an empty list is undefined, so an empty group must leave before it. The
    // count is then left alone too.
    if (RangersGroup->ChildCount() == 0) return;
    RangersGroup->Children().back()->Destroy();
    ShowCount(numRangers - 1);
  }

  void ResetRangers() {
    RangersGroup->DestroyChildren();
    ShowCount(0);
  }

  // Start and the three actions all change the number through here, which keeps numRangers and the
  // label equal.
  void ShowCount(int count) {
    numRangers = count;
    label->SetText(std::to_string(count));
  }

  Ref<SceneObject> RangersGroup;
  TemplatePtr RangerPrefab;
  float rangeSpawn = 0;
  Ref<UILabel> label;
  int numRangers = 0;
};

REGISTER_COMPONENT(RangerButtonActions);
