#include <gmock/gmock.h>

#include <cstdio>
#include <set>

#include "platform/engine/resources.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_widget.h"
#include "startup/start_up_test.h"
#include "startup/tutorial/tutorial_manager.h"
#include "startup/tutorial/tutorial_scenario.h"

#include "support/test_names.h"

namespace {

constexpr int kSettled = 3;
constexpr float kSlack = 1.5f;

// Plays the whole tutorial at 1136x640 and, once in each step that shows a hole, drags the window
// to another shape: the hole must still show the control that it showed, wherever that control
// has gone.
class TutorialResizeTest : public StartUpTest, public testing::WithParamInterface<const char*> {
 protected:
  TutorialResizeTest() {
    rows_ = TutorialScenario::Read(Resources().LoadText("Text/Tutorial_Scenario")->text);
  }

  static Rect Opening(const SceneObject& hole) { return UIRect::On(hole)->WorldBounds(); }

  // The control that a step's hole is about: the tagged one, or the one beneath the marker that
  // stands in for a control without a tag of its own.
  Ref<SceneObject> Control(int step) const {
    const Ref<SceneObject> tagged = Scene::FindByTag(rows_.at(step).focusObjectTag_);
    const SceneObject& guide = *Scene::Find("TutorialManager");
    if (!tagged || !tagged->IsWithin(guide)) return tagged;
    for (const Ref<UIWidget>& widget : Scene::FindAll<UIWidget>()) {
      SceneObject& owner = widget->Owner();
      if (!owner.IsWithin(guide) && owner.IsActive() &&
          Vec2(owner.Position()) == Vec2(tagged->Position()))
        return Ref<SceneObject>(owner);
    }
    return {};
  }

  void Watch() {
    const int step = TutorialManager::Instance().Step();
    if (resizedIn_ && resizedIn_ != step) RestoreSize();
    const Ref<SceneObject> hole = Scene::Find("Hole");
    if (!hole || !hole->IsActive()) return;
    const Rect opening = Opening(*hole);
    stillFrames_ = opening == lastOpening_ ? stillFrames_ + 1 : 0;
    lastOpening_ = opening;
    ++framesInSize_;
    if (stillFrames_ < kSettled || framesInSize_ < kSettled) return;
    if (resizedIn_) return LookAfterResize(step, opening);
    if (looked_.insert(step).second) LookBeforeResize(step, opening);
  }

  // Only a hole that shows its control at the first size tells anything after a resize.
  void LookBeforeResize(int step, const Rect& opening) {
    control_ = Control(step);
    if (!control_ || !opening.Contains(Vec2(control_->Position()))) return;
    offset_ = Offset(opening);
    resizedIn_ = step;
    int width = 0;
    int height = 0;
    std::sscanf(GetParam(), "%dx%d", &width, &height);
    Resize(width, height);
  }

  // Where the hole's middle lies from its control's, in the units of the control, which a dialog
  // on a squarer screen shows smaller.
  Vec2 Offset(const Rect& opening) const {
    return (opening.Center() - Vec2(control_->Position())) / control_->WorldScale();
  }

  // Its edges fall on whole units, so the hole may shift by one.
  void LookAfterResize(int step, const Rect& opening) {
    checked_.insert(step);
    const Vec2 shift = control_ ? Offset(opening) - offset_ : Vec2(kSlack + 1);
    if (std::hypot(shift.x, shift.y) > kSlack) misplaced_.insert(step);
    RestoreSize();
  }

  void Resize(int width, int height) {
    framesInSize_ = 0;
    Engine::Get().Resize(width, height);
  }

  void RestoreSize() {
    resizedIn_ = 0;
    Resize(1136, 640);
  }

  std::map<int, TutorialScenario> rows_;
  std::set<int> looked_;
  std::set<int> checked_;
  std::set<int> misplaced_;
  Ref<SceneObject> control_;
  Vec2 offset_{0};
  int resizedIn_ = 0;
  Rect lastOpening_;
  int stillFrames_ = 0;
  int framesInSize_ = 0;
};

TEST_P(TutorialResizeTest, TheHoleStaysOnItsControlWhenTheWindowChangesItsShape) {
  StartGame();
  driver_.afterStep = [this](double) { Watch(); };
  Play("include tests/journeys/tutorial.play");
  driver_.afterStep = {};
  EXPECT_GT(checked_.size(), 20u);
  EXPECT_THAT(misplaced_, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialResizeTest, testing::Values("1024x768", "2560x1080"),
                         NameByText());

}  // namespace
