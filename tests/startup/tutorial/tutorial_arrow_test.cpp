// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include <set>

#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_tween.h"
#include "startup/lobby/lobby_main_panel.h"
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

  // The labels, pictures of words and other controls that the bounce covers, the labels that the
  // hole's frame cuts, and a hole or an arrow that leaves the window, as "step: what", once in
  // each step,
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
    if (stillFrames_ < kSettled || covered_.contains(step)) return;
    std::set<std::string>& covered = covered_[step];
    const SceneObject& guide = *Scene::Find("TutorialManager");
    const Rect arrow = BounceBounds(*hole->FindChild("Arrow"));
    for (const Ref<UILabel>& label : Scene::FindAll<UILabel>()) {
      if (label->Owner().IsWithin(guide) || label->VisibleText().empty()) continue;
      const Rect text = label->PrintedBounds();
      if (text.Overlaps(arrow) && !text.Overlaps(opening))
        covered.insert(fmt::format("{}: {}", step, label->VisibleText()));
    }
    for (const Ref<UISprite>& sprite : Scene::FindAll<UISprite>()) {
      if (sprite->Owner().IsWithin(guide) || !IsLettered(*sprite)) continue;
      const Rect text = UIRect::On(sprite->Owner())->WorldBounds();
      if (text.Overlaps(arrow) && !text.Overlaps(opening))
        covered.insert(fmt::format("{}: {}", step, sprite->SpriteName()));
    }
    for (const Seen<Collider>& seen : SeenColliders()) {
      const SceneObject& owner = seen.visual->Owner();
      if (owner.IsWithin(guide) || !(owner.Get<UIButton>() || owner.Get<UIToggle>())) continue;
      const Rect shown = ShownBounds(seen);
      if (shown.Overlaps(arrow) && !shown.Overlaps(opening))
        covered.insert(fmt::format("{}: {}", step, owner.Path()));
    }
    const Rect screen = Camera::Showing(*hole)->View();
    constexpr float kFrame = 7;  // the gold frame beyond the hole's edge
    const Rect framed{opening.x - kFrame, opening.y - kFrame, opening.width + 2 * kFrame,
                      opening.height + 2 * kFrame};
    if (!Holds(screen, framed)) covered.insert(fmt::format("{}: the hole's edge", step));
    const std::vector<Seen<Renderer>> drawn = SeenRenderers();
    for (const Ref<UILabel>& label : Scene::FindAll<UILabel>()) {
      if (label->Owner().IsWithin(guide) || label->VisibleText().empty()) continue;
      const Rect text = label->PrintedBounds();
      if (text.Overlaps(framed) && !Holds(opening, text) && !IsHidden(*label, drawn, guide))
        covered.insert(fmt::format("{}: the hole cuts {}", step, label->VisibleText()));
    }
    if (!Holds(screen, arrow)) covered.insert(fmt::format("{}: the arrow's bounce", step));
  }

  // What the window shows of a control, less what its list clips.
  static Rect ShownBounds(const Seen<Collider>& seen) {
    const Rect box = seen.visual->WorldBounds().Intersection(seen.camera->View());
    return seen.clip ? box.Intersection(*seen.clip) : box;
  }

  // Whether the label is not drawn, or a picture drawn above it hides the middle of its text, as
  // a panel hides the labels of the screen beneath it.
  static bool IsHidden(const UILabel& label, const std::vector<Seen<Renderer>>& drawn,
                       const SceneObject& guide) {
    const auto own = std::ranges::find_if(
        drawn, [&](const Seen<Renderer>& seen) { return seen.visual == &label; });
    if (own == drawn.end()) return true;
    const Vec2 middle = label.PrintedBounds().Center();
    return std::any_of(std::next(own), drawn.end(), [&](const Seen<Renderer>& above) {
      constexpr float kOpaque = 0.9f;
      return dynamic_cast<const UISprite*>(above.visual) && above.alpha > kOpaque &&
             !above.visual->Owner().IsWithin(guide) && above.visual->WorldBounds().Contains(middle);
    });
  }

  // A picture of words, such as a card's "編成中" or "タイプ", which the art names "text".
  static bool IsLettered(const UISprite& sprite) {
    return sprite.Owner().IsActive() && sprite.SpriteName().find("text") != std::string::npos;
  }

  // Within a pixel.
  static bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 1;
    return inner.x > outer.x - kSlack && inner.y > outer.y - kSlack &&
           inner.Right() < outer.Right() + kSlack && inner.Top() < outer.Top() + kSlack;
  }

  // The lobby's own guide and its tip keep quiet while the tutorial's guide speaks.
  void LookAtTheLobbysGuide() {
    const Ref<SceneObject> speech = Scene::Find("Speech");
    const Ref<SceneObject> tip = Scene::Find("Tip");
    if (!speech || !speech->IsActive() || !tip || !tip->IsActive()) return;
    if (!Scene::FindFirst<LobbyMainPanel>()) return;
    covered_[0].insert(fmt::format("{}: the lobby's tip", TutorialManager::Instance().Step()));
  }

  std::set<std::string> Covered() const {
    std::set<std::string> all;
    for (const auto& [step, labels] : covered_) all.insert(labels.begin(), labels.end());
    return all;
  }

  static constexpr int kSettled = 3;
  std::map<int, std::set<std::string>> covered_;
  Rect lastOpening_;
  int stillFrames_ = 0;
};

TEST_P(TutorialArrowTest, TheGuideCoversNoOtherControlNorItsWordsAndStaysInTheWindow) {
  StartGame();
  Play(fmt::format("size {}", GetParam()));
  driver_.afterStep = [this](double) {
    LookAtTheArrow();
    LookAtTheLobbysGuide();
  };
  Play("include tests/journeys/tutorial.play");
  driver_.afterStep = {};
  EXPECT_THAT(Covered(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialArrowTest,
                         testing::Values("1024x768", "1136x640", "2560x1080"), NameByText());

}  // namespace
