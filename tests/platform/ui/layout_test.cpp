// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/text/text_layout.h"
#include "platform/render/view.h"
#include "platform/text/unicode.h"
#include "platform/ui/image_mesh.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_sprite_animation.h"
#include "platform/ui/ui_tween.h"
#include "platform/ui/widget_test.h"

namespace {

// The text with "|" wherever a new line starts.
std::string Broken(std::string text, float widthInCharacters) {
  // A full-width character is as wide as the font size, so the box holds exactly the given number
  // of them.
  const TextLayout layout(std::move(text), {.fontSize = 10, .box = {10 * widthInCharacters, 0}});
  std::u32string lines;
  int line = 0;
  for (const TextLayout::Placed& placed : layout.characters) {
    // The exchange hands back the previous line while storing the new one, so the bar goes in
    // front of the first character of a line. A line break character counts to the line it ends.
    if (std::exchange(line, placed.line) != placed.line) lines += U'|';
    lines += placed.character;
  }
  return EncodeUtf8(lines);
}

// Adds up the shoelace formula over quads of four vertices, where the fourth corner links back to
// the first. The sign is dropped only at the end, so the quads must all wind the same way, and
// overlapping ones would count twice.
float AreaOf(const ImageMesh& mesh) {
  float twice = 0;
  const auto vertices = mesh.Vertices();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 from = vertices[i].position;
    const Vec2 to = vertices[i % 4 == 3 ? i - 3 : i + 1].position;
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

using WidgetLayout = WidgetTest;

TEST_F(WidgetLayout, AnchorsFollowTheScreenTheParentAndSiblings) {
  Show(R"(<box name="Bar" size="0 50" left="0 10" right="1 -10" top="1 0">
            <box name="Inner" stretch="5"/>
          </box>
          <box name="Below" size="20" top="0 -10 Bar"/>
          <anchor name="Corner" side="bottomRight" offset="-30 40"/>
          <object scale="0.5" at="70 0"><box name="Mask" stretch="0 screen"/></object>)");
  // The interface is now 1280 by 640 units with its origin in the middle. Bar spans x -630 to 630
  // and, once 100 high, y 220 to 320. Inner lies 5 inside that; Below has its top at 210 and so
  // its middle at 200.
  Engine::Get().Resize(2560, 1280);
  Part<UIWidget>("Bar")->SetHeight(100);
  RunFrames();
  EXPECT_EQ(Part<UIWidget>("Inner")->WorldBounds(), (Rect{-625, 225, 1250, 90}));
  EXPECT_EQ(Where("Below"), Vec2(0, 200));
  EXPECT_EQ(Where("Corner"), Vec2(610, -280));
  // Stretching to the screen has to undo the parent's half scale and its shift of 70.
  EXPECT_EQ(Part<UIWidget>("Mask")->WorldBounds(), (Rect{-640, -320, 1280, 640}));
}

TEST_F(WidgetLayout, AlphaIsInheritedAndClamped) {
  Show(R"(<object><UIPanel alpha="0.5"/>
            <box name="Middle"><label name="Text" color="#ffffff80"/></box></object>)");
  // An alpha of 255 is held to 1, so the label shows 0.5 * 1 * 128/255, about 0.25.
  Part<UIWidget>("Middle")->color = {255, 255, 255, 255};
  EXPECT_NEAR(SeenRenderers().back().alpha, 0.25f, 0.01f);
}

TEST_F(WidgetLayout, LinesBreakByTheRulesOfJapanesePrint) {
  EXPECT_EQ(Broken("あいうえおかき", 3), "あいう|えおか|き");
  // A full stop may not begin a line, so う moves down with it. In the same way an opening bracket
  // may not end a line, a small ゃ stays with its し, and a number is not split.
  EXPECT_EQ(Broken("あいう。えお", 3), "あい|う。え|お");
  EXPECT_EQ(Broken("あい「う」", 3), "あい|「う」");
  EXPECT_EQ(Broken("あいしゃ", 3), "あい|しゃ");
  EXPECT_EQ(Broken("あい1,250", 4), "あい|1,250");
  EXPECT_EQ(Broken("あ\nい", 3), "あ\n|い");
  // A long vowel mark may not begin a line either, but with no other place to break the width
  // decides.
  EXPECT_EQ(Broken("ーーーー", 3), "ーーー|ー");
}

TEST_F(WidgetLayout, MarkupColoursTextButNotWhatAPlayerTyped) {
  Show(R"(<label text="あ[ff0000]い[-]う[EX]"/>)");
  const auto label = Part<UILabel>("Label");
  // [EX] is no colour code, so it stays as text.
  EXPECT_EQ(label->VisibleText(), "あいう[EX]");
  // Positions count only visible characters: 1 is い and 2 is う, after the colour has ended.
  EXPECT_EQ(label->Layout()->characters[1].color, Color::Rgb(0xff0000));
  EXPECT_FALSE(label->Layout()->characters[2].color);

  const std::string typed = "[00ff00]x[-][[]";
  // Escaping lets typed text follow a real tag in the same string without its own brackets acting
  // as tags.
  label->SetText("[ff0000]" + UILabel::Escape(typed));
  EXPECT_EQ(label->VisibleText(), typed);
  label->SetPlainText(typed);
  // The text is ASCII, so its byte count equals its character count.
  EXPECT_EQ(label->Layout()->characters.size(), typed.size());
}

TEST_F(WidgetLayout, ALabelShrinksOrGrowsAndIsLaidOutOnlyAfterAChange) {
  Show(R"(<label size="100 30" fontSize="20" text="あいうえおかきくけこ"/>)");
  const auto label = Part<UILabel>("Label");
  const auto layout = label->Layout();
  EXPECT_LE(layout->size.x, 100.1f);
  EXPECT_LE(layout->size.y, 30.1f);
  // A lower bound, so that shrinking much further than the box needs fails as well.
  EXPECT_GT(layout->fontSize, 11);
  label->SetText(label->Text());
  RunFrames();
  EXPECT_EQ(label->Layout(), layout);

  // With no height the label keeps font size 20 and grows instead: five characters fit in a line,
  // so ten need two. The first line takes the font size and the second adds one line height.
  label->SetHeight(0);
  EXPECT_FLOAT_EQ(label->Height(), 20 + 20 * label->lineHeight);
}

TEST_F(WidgetLayout, FillsTilesAndSlicesCoverTheirShareOfTheArea) {
  // The image is 10 by 10, so the area reads as a percentage; rounding absorbs float error.
  const auto covered = [](auto build) {
    ImageMesh mesh({0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    build(mesh);
    return std::round(AreaOf(mesh));
  };
  EXPECT_EQ(covered([](ImageMesh& mesh) { mesh.AddFilled(FillDirection::clockwise, 0.75f); }), 75);
  EXPECT_EQ(covered([](ImageMesh& mesh) { mesh.AddFilled(FillDirection::down, 0.3f); }), 30);
  // An amount above 1 fills the whole image and no more.
  EXPECT_EQ(covered([](ImageMesh& mesh) { mesh.AddFilled(FillDirection::left, 7); }), 100);
  // Tiles of 3 by 4 do not divide 10, so the last ones have to be cut at the edge.
  EXPECT_EQ(covered([](ImageMesh& mesh) { mesh.AddTiled({3, 4}); }), 100);
  // Two borders of 15 exceed the width of 10, so they must shrink to fit.
  EXPECT_EQ(covered([](ImageMesh& mesh) { mesh.AddSliced({40, 40}, Vec4(15), 1); }), 100);
  EXPECT_EQ(covered([](ImageMesh& mesh) { mesh.AddFitted({40, 20}, false); }), 50);
}

TEST_F(WidgetLayout, SpritesGoByNameKeepTheirShapeAndAnimate) {
  Show(R"xml(<sprite sprite="Fixture/shapes#post" size="0 40">
               <UISpriteAnimation framesPerSecond="10" loop="false" playing="false" onFinished="Note(end)"/>
             </sprite>)xml");
  const auto sprite = Part<UISprite>("Sprite");
  // A width of 0 is worked out from the height and the sprite's shape.
  EXPECT_EQ(sprite->Width(), 40);
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->Size(), Vec2(100));
  sprite->SetSpriteName("none");
  EXPECT_EQ(TakeReports().size(), 1u);

  Part<UISpriteAnimation>("Sprite")->Restart();
  EXPECT_EQ(sprite->SpriteName(), "ball");
  RunSeconds(1);
  EXPECT_EQ(sprite->SpriteName(), "post");
  EXPECT_EQ(TouchLog::Take(), "end");
}

TEST_F(WidgetLayout, TweensRunOnRealTimeBothWays) {
  Show(R"xml(<box size="10" left="0 0">
               <TweenPosition from="0 0" to="0 100" delay="0.5" enabled="false" onFinished="Note(end)"/>
               <TweenRotation to="90" style="pingPong"/>
               <TweenAlpha to="0" realTime="false"/>
             </box>)xml");
  // Game time is stopped by the fixture, so only tweens on real time move, and the alpha stays at
  // 1.
  const auto slide = Part<TweenPosition>("Box");
  slide->PlayForward();
  // Half a second of delay leaves half of the one-second slide, hence y near 50.
  RunSeconds(1);
  EXPECT_NEAR(Where("Box").y, 50, 3);
  RunSeconds(0.75);
  EXPECT_EQ(Where("Box"), Vec2(0, 100));
  // After 1.75 seconds the swing is a quarter from its start on the way back: 90 * 0.25 = 22.5.
  EXPECT_NEAR(Object("Box")->Rotation(), 22, 4);
  EXPECT_EQ(Part<UIWidget>("Box")->Alpha(), 1);

  slide->PlayReverse();
  RunSeconds(2);
  EXPECT_EQ(Where("Box").y, 0);
  // The handler runs at the end of each direction.
  EXPECT_EQ(TouchLog::Take(), "end end");
}
