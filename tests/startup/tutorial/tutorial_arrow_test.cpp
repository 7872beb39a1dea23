// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include <set>

#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_tween.h"
#include "startup/lobby/lobby_main_panel.h"
#include "startup/start_up_test.h"
#include "startup/tutorial/guide_placement.h"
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

  // The labels and pictures of words of other controls that the bounce covers or the hole's edge
  // cuts, and a hole or an arrow that leaves the window, as "step: what", once in each step,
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
    const Rect framed = Framed(opening);
    const std::vector<Seen<Renderer>> drawn = SeenRenderers();
    const auto look = [&](const Renderer& words, const Rect& text, const std::string& name) {
      if (text.Overlaps(arrow) && !text.Overlaps(opening))
        covered.insert(fmt::format("{}: {}", step, name));
      if (text.Overlaps(framed) && !Holds(opening, text) && !IsHidden(words, guide, drawn))
        covered.insert(fmt::format("{}: the hole's edge on {}", step, name));
    };
    for (const Ref<UILabel>& label : Scene::FindAll<UILabel>()) {
      if (label->Owner().IsWithin(guide) || label->VisibleText().empty()) continue;
      look(*label, PrintedBounds(*label), label->VisibleText());
    }
    for (const Ref<UISprite>& sprite : Scene::FindAll<UISprite>()) {
      if (sprite->Owner().IsWithin(guide) || !IsLettered(*sprite)) continue;
      look(*sprite, UIRect::On(sprite->Owner())->WorldBounds(), sprite->SpriteName());
    }
    const Rect screen = Camera::Showing(*hole)->View();
    if (!Holds(screen, framed)) covered.insert(fmt::format("{}: the hole's edge", step));
    if (!Holds(screen, arrow)) covered.insert(fmt::format("{}: the arrow's bounce", step));
  }

  // The hole with its gold frame, which words that it shows only in part are cut by.
  static Rect Framed(const Rect& opening) {
    constexpr float kFrame = GuidePlacement::kFrame;
    return {opening.x - kFrame, opening.y - kFrame, opening.width + 2 * kFrame,
            opening.height + 2 * kFrame};
  }

  // Words that are not drawn, or whose middle a picture or a fill outside the guide is drawn over,
  // such as a dialog or a panel over the screen that they are on, show nowhere for the hole to
  // cut. A dialog's dim shows them through.
  static bool IsHidden(const Renderer& words, const SceneObject& guide,
                       const std::vector<Seen<Renderer>>& drawn) {
    constexpr float kOpaque = 0.9f;
    const auto seen = std::ranges::find(drawn, &words, &Seen<Renderer>::visual);
    if (seen == drawn.end()) return true;
    const Vec2 middle = seen->ScreenBounds().Center();
    return std::any_of(std::next(seen), drawn.end(), [&](const Seen<Renderer>& above) {
      const bool paints =
          dynamic_cast<const UIImage*>(above.visual) || dynamic_cast<const UIFill*>(above.visual);
      return paints && above.alpha >= kOpaque && !above.visual->Owner().IsWithin(guide) &&
             above.ScreenBounds().Contains(middle);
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

TEST_P(TutorialArrowTest, TheGuideCoversNoOtherControlsWordsAndStaysInTheWindow) {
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
