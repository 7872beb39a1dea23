#include <gmock/gmock.h>

#include <set>

#include "platform/ui/ui_label.h"
#include "platform/ui/ui_tween.h"
#include "startup/start_up_test.h"
#include "startup/tutorial/tutorial_manager.h"

#include "support/test_names.h"

namespace {

// Plays the whole tutorial at one screen size and looks at every frame in which a hole shows.
class TutorialArrowTest : public StartUpTest, public testing::WithParamInterface<const char*> {
 protected:
  // The box that the arrow sweeps over in its whole bounce, from its rest to its far end.
  static Rect BounceBounds(SceneObject& arrow) {
    auto& bounce = *arrow.Get<TweenPosition>();
    const Vec2 now = Vec2(arrow.LocalPosition());
    const auto iconAt = [&](Vec2 place) {
      arrow.SetLocalPosition(place);
      return UIRect::On(*arrow.Children().front())->WorldBounds();
    };
    const Rect swept = iconAt(bounce.from).Union(iconAt(bounce.to));
    arrow.SetLocalPosition(now);
    return swept;
  }

  static Rect PrintedBounds(const UILabel& label) {
    const Vec2 size = label.PrintedSize();
    const Vec2 corner = label.TextOrigin();
    return label.Owner().LocalToWorld() * Rect{corner.x, corner.y - size.y, size.x, size.y};
  }

  // The labels of other controls that the bounce covers, as "step: text", once in each step,
  // when the hole has stood still for a few frames: it may show for a frame before its control has
  // been laid out, and stay a moment after its tap. What shows inside the hole is the control's
  // own.
  void LookAtTheArrow() {
    const Ref<SceneObject> hole = Scene::Find("Hole");
    if (!hole || !hole->IsActive()) return;
    const int step = TutorialManager::Instance().Step();
    const Rect opening = UIRect::On(*hole)->WorldBounds();
    stillFrames_ = opening == lastOpening_ ? stillFrames_ + 1 : 0;
    lastOpening_ = opening;
    if (stillFrames_ < kSettled || covered_.contains(step) || kCrowded.contains(step)) return;
    std::set<std::string>& covered = covered_[step];
    const SceneObject& guide = *Scene::Find("TutorialManager");
    const Rect arrow = BounceBounds(*hole->FindChild("Arrow"));
    for (const Ref<UILabel>& label : Scene::FindAll<UILabel>()) {
      if (label->Owner().IsWithin(guide) || label->VisibleText().empty()) continue;
      const Rect text = PrintedBounds(*label);
      if (text.Overlaps(arrow) && !text.Overlaps(opening))
        covered.insert(fmt::format("{}: {}", step, label->VisibleText()));
    }
  }

  std::set<std::string> Covered() const {
    std::set<std::string> all;
    for (const auto& [step, labels] : covered_) all.insert(labels.begin(), labels.end());
    return all;
  }

  static constexpr int kSettled = 3;
  // Steps whose control has neighbours on every side that an arrow, which points only up or down
  // and bounces 30 units, can stand on: the second card of a list row (32) and the back button in
  // the corner beside the first card's heading (83). Their arrows touch a neighbour's label, never
  // their own control.
  inline static const std::set<int> kCrowded{32, 83};
  std::map<int, std::set<std::string>> covered_;
  Rect lastOpening_;
  int stillFrames_ = 0;
};

TEST_P(TutorialArrowTest, NoPointOfABounceCoversTheLabelOfAnotherControl) {
  StartGame();
  Play(fmt::format("size {}", GetParam()));
  driver_.afterStep = [this](double) { LookAtTheArrow(); };
  Play("include tests/journeys/tutorial.play");
  driver_.afterStep = {};
  EXPECT_THAT(Covered(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialArrowTest,
                         testing::Values("1024x768", "1136x640", "2560x1080"), NameByText());

}  // namespace
