// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/define.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_tween.h"
#include "support/player_test.h"
#include "units/panels/rarity_frames.h"
#include "units/panels/unit_photo_loader.h"

namespace {

// A picture of this many layout units.
PicturePtr Sized(int width, int height) {
  return std::make_shared<Picture>(width * kPixelsPerUnit, height * kPixelsPerUnit);
}

class UnitWidgets : public EngineTest {
 protected:
  // The widget is laid out at 100 by 100, the box that the fitted cases are measured against. fmt
  // writes the bool as "true" or "false", which becomes the attribute's value.
  Ref<CharacterIconHelper> Icon(bool fit) {
    return Spawn(fmt::format(R"(<ui><picture name="Icon" size="100 100">
                                  <CharacterIconHelper bFitWidgetSize="{}"/></picture></ui>)",
                             fit))
        ->FindChild("Icon")
        ->Get<CharacterIconHelper>();
  }
};

TEST_F(UnitWidgets, ABodyIsShrunkOrFittedIntoTheWidgetAsLaidOut) {
  const Ref<CharacterIconHelper> plain = Icon(false);
  plain->SetBodyTexture(Sized(300, 200));
  // Without fitting, 300 by 200 is scaled by 0.8 on both sides, and the result may exceed the 100
  // by 100 layout.
  EXPECT_EQ(plain->Widget().Size(), Vec2(240, 160));

  const Ref<CharacterIconHelper> fitted = Icon(true);
  // The tighter side sets the scale: 200 by 120 is halved to 100 by 60, and 120 by 300 is cut to a
  // third, 40 by 100. A picture that already fits, 80 by 60, is not enlarged.
  const std::pair<Vec2, Vec2> cases[] = {{{150, 150}, {100, 100}},
                                         {{200, 120}, {100, 60}},
                                         {{120, 300}, {40, 100}},
                                         {{80, 60}, {80, 60}}};
  // One helper takes these pictures in turn, so the limit has to stay the size as laid out.
  // Measured against the 40 by 100 left by the third picture, 80 by 60 would shrink to 40 by 30.
  for (const auto& [picture, shown] : cases) {
    fitted->SetBodyTexture(Sized(int(picture.x), int(picture.y)));
    EXPECT_EQ(fitted->Widget().Size(), shown) << picture.x << "x" << picture.y;
  }

  // A helper that goes leaves its widget empty.
  const Ref<UITexture> widget = &fitted->Widget();
  fitted->DestroyComponent();
  RunFrames(1);
  EXPECT_FALSE(widget->picture);
}

TEST_F(UnitWidgets, TheTopGradesShowOneRainbowStar) {
  const Ref<RareGradeObject> stars =
      Spawn(R"(<ui><stars name="Stars"/></ui>)")->FindChild("Stars")->Get<RareGradeObject>();
  const auto shown = [&] {
    RunFrames(2);
    std::vector<std::string> names;
    for (const auto& star : stars->Owner().Children()) {
      names.push_back(star->Get<UISprite>()->SpriteName());
    }
    return names;
  };
  stars->InitGrade(3);
  EXPECT_EQ(shown(), std::vector<std::string>(3, "star"));
  for (const int grade : {5, 6, 9}) {
    stars->InitGrade(1);
    // Going back to one plain star first means that a rainbow star left from the previous grade
    // cannot satisfy the check.
    stars->InitGrade(grade);
    EXPECT_EQ(shown(), std::vector<std::string>{"star_rainbow"}) << grade;
  }
  stars->InitGrade(0);
  EXPECT_TRUE(shown().empty());
}

TEST_F(UnitWidgets, RarityThreeIsBronzeByRuleAAndSilverByRuleB) {
  const Ref<UISprite> frame = Spawn(R"(<ui><sprite name="Frame" sprite="Unit/frames#star"/></ui>)")
                                  ->FindChild("Frame")
                                  ->Get<UISprite>();
  // Rarity 0 does not get the lowest board: under rule B it shares board 3 with rarity 6.
  const std::tuple<int, FrameRule, std::string> cases[] = {
      {3, FrameRule::A, "small_chara_board_1"}, {3, FrameRule::B, "small_chara_board_2"},
      {4, FrameRule::A, "small_chara_board_2"}, {6, FrameRule::B, "small_chara_board_3"},
      {7, FrameRule::A, "small_chara_board_3"}, {0, FrameRule::B, "small_chara_board_3"}};
  for (const auto& [rare, rule, name] : cases) {
    SetRarityFrame(*frame, Define::Constants::SMALL_CHARA_BOX_FORMAT, rare, rule);
    EXPECT_EQ(frame->SpriteName(), name) << rare;
  }
}

class UnitPhotoLoading : public PlayerTest {
 protected:
  UnitPhotoLoading() { LoadArchiveList(); }

  Ref<UnitPhotoLoader> Loader() {
    const auto face = Spawn(R"(<ui><picture name="Face" size="100 100"/></ui>)")->FindChild("Face");
    return face->Add<UnitPhotoLoader>();
  }
};

TEST_F(UnitPhotoLoading, AFaceSpinsUntilItIsLaidOverItsBackground) {
  const Ref<UnitPhotoLoader> plain = Loader();
  plain->LoadFace(1, false, 0);
  const Ref<UnitPhotoLoader> framed = Loader();
  framed->LoadFace(1, true, 4);
  const Ref<UnitPhotoLoader> lacking = Loader();
  lacking->LoadFace(1, false, 99);
  // Checked before any time is played, while the picture is still to come.
  EXPECT_TRUE(plain->Get<TweenRotation>()->IsEnabled());

  Play("wait 1");
  // The plain face is the yardstick for the other two: the framed one must differ from it in its
  // first pixel, and the one asked for with 99 must match it pixel for pixel.
  const PicturePtr face = plain->Get<UITexture>()->picture;
  ASSERT_TRUE(face);
  EXPECT_FALSE(plain->Get<TweenRotation>()->IsEnabled());
  const PicturePtr merged = framed->Get<UITexture>()->picture;
  ASSERT_TRUE(merged);
  EXPECT_NE(merged->Pixels().front(), face->Pixels().front());
  EXPECT_EQ(merged->GetPixel(0, 0).a, 0) << "the corners are rounded";
  EXPECT_TRUE(std::ranges::equal(lacking->Get<UITexture>()->picture->Pixels(), face->Pixels()));

  const Ref<UnitPhotoLoader> body = Loader();
  body->LoadBody(1);
  Play("wait 1");
  EXPECT_TRUE(body->Get<UITexture>()->picture);
}

}  // namespace
