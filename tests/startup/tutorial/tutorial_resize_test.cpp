// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include <cstdio>
#include <set>

#include "platform/engine/resources.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_widget.h"
#include "startup/start_up_test.h"
#include "startup/tutorial/guide_placement.h"
#include "startup/tutorial/tutorial_manager.h"
#include "startup/tutorial/tutorial_scenario.h"

#include "support/test_names.h"

namespace {

constexpr int kSettled = 3;
constexpr float kSlack = 1.5f;

// Plays the whole tutorial at one size and, once in each step that shows a hole, drags the window
// to another shape: the hole must still show the control that it showed, and on the screen, where
// the player can reach it. The parameter is "WxH to WxH".
class TutorialResizeTest : public StartUpTest, public testing::WithParamInterface<const char*> {
 protected:
  TutorialResizeTest() {
    rows_ = TutorialScenario::Read(Resources().LoadText("Text/Tutorial_Scenario")->text);
  }

  static Rect Opening(const SceneObject& hole) { return UIRect::On(hole)->WorldBounds(); }

  // The control that a step's hole is about: the tagged one, or the smallest beneath the marker
  // that stands in for a control without a tag of its own, and not a cover of the whole screen
  // whose middle is there too.
  Ref<SceneObject> Control(int step) const {
    const Ref<SceneObject> tagged = Scene::FindByTag(rows_.at(step).focusObjectTag_);
    const SceneObject& guide = *Scene::Find("TutorialManager");
    if (!tagged || !tagged->IsWithin(guide)) return tagged;
    Ref<SceneObject> smallest;
    float smallestArea = 0;
    for (const Ref<UIWidget>& widget : Scene::FindAll<UIWidget>()) {
      SceneObject& owner = widget->Owner();
      if (owner.IsWithin(guide) || !owner.IsActive() ||
          Vec2(owner.Position()) != Vec2(tagged->Position()))
        continue;
      const Rect box = UIRect::On(owner)->WorldBounds();
      if (smallest && box.width * box.height >= smallestArea) continue;
      smallest = Ref<SceneObject>(owner);
      smallestArea = box.width * box.height;
    }
    return smallest;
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
    Resize(Size().second);
  }

  // The size that the tutorial is played at and the one that it is dragged to.
  static std::pair<Vec2, Vec2> Size() {
    int sizes[4] = {};
    std::sscanf(GetParam(), "%dx%d to %dx%d", &sizes[0], &sizes[1], &sizes[2], &sizes[3]);
    return {Vec2(sizes[0], sizes[1]), Vec2(sizes[2], sizes[3])};
  }

  // Where the hole's middle lies from its control's, in the units of the control, which a dialog
  // on a squarer screen shows smaller.
  Vec2 Offset(const Rect& opening) const {
    return (opening.Center() - Vec2(control_->Position())) / control_->WorldScale();
  }

  // Its edges fall on whole units, so the hole may shift by one. A hole that the window's edge cuts
  // need only still show its control, and its gold frame must stay in the window.
  void LookAfterResize(int step, const Rect& opening) {
    checked_.insert(step);
    const Rect window = Camera::Showing(*Scene::Find("Hole"))->View();
    const Rect framed = Grown(opening, GuidePlacement::kFrame - kSlack);
    const bool atEdge = !Holds(Grown(window, -GuidePlacement::kFrame - kSlack), opening);
    const Vec2 shift = control_ ? Offset(opening) - offset_ : Vec2(kSlack + 1);
    if (atEdge ? !control_ || !opening.Contains(Vec2(control_->Position()))
               : std::hypot(shift.x, shift.y) > kSlack)
      misplaced_.insert(step);
    if (!window.Contains(opening.Center())) offScreen_.insert(step);
    if (!Holds(window, framed)) cut_.insert(step);
    RestoreSize();
  }

  static bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(Vec2(inner.x, inner.y)) &&
           outer.Contains(Vec2(inner.Right(), inner.Top()));
  }

  static Rect Grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
  }

  void Resize(Vec2 size) {
    framesInSize_ = 0;
    Engine::Get().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
  }

  void RestoreSize() {
    resizedIn_ = 0;
    Resize(Size().first);
  }

  std::map<int, TutorialScenario> rows_;
  std::set<int> looked_;
  std::set<int> checked_;
  std::set<int> misplaced_;
  std::set<int> offScreen_;
  std::set<int> cut_;
  Ref<SceneObject> control_;
  Vec2 offset_{0};
  int resizedIn_ = 0;
  Rect lastOpening_;
  int stillFrames_ = 0;
  int framesInSize_ = 0;
};

TEST_P(TutorialResizeTest, TheHoleStaysOnItsControlWhenTheWindowChangesItsShape) {
  StartGame();
  Resize(Size().first);
  driver_.afterStep = [this](double) { Watch(); };
  Play("include tests/journeys/tutorial.play");
  driver_.afterStep = {};
  EXPECT_GT(checked_.size(), 20u);
  EXPECT_THAT(misplaced_, testing::IsEmpty());
  EXPECT_THAT(offScreen_, testing::IsEmpty());
  EXPECT_THAT(cut_, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialResizeTest,
                         testing::Values("1136x640 to 1024x768", "1136x640 to 2560x1080",
                                         "2560x1080 to 1024x768", "1024x768 to 2560x1080",
                                         "1024x768 to 1136x640"),
                         NameByText());

}  // namespace
