/*
 * Builds small scenes from XML, draws them through an offscreen window and checks the captured
 * pixels, besides the order of the seen renderers and the number of batches. Sample points are
 * found by sending world positions through the scene's camera, so the tests need not know the
 * window's size. Where a test needs a certain size on screen, it measures the pixels in one world
 * unit and scales the sprite to fit. That size matters, as it decides whether a picture is drawn
 * from its full or a halved copy. The tests of released pages compare whole frames taken before
 * and after other drawing.
 */
#include "platform/render/view.h"

#include <cstdlib>

#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/render/output/window.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

using View = EngineTest;

// The objects are listed against the expected order, so the order of spawning cannot pass for
// sorting. Each of the later ones wins by a stronger rule: b is nearer than a, c has a higher
// order, d a later sorting layer in spite of its order of -9, and e a camera of greater depth. The
// order of c lies close to the limit of a 32-bit int and must still not lift it above d.
TEST_F(View, OrdersByCameraThenSortingLayerThenOrderThenDistance) {
  Spawn(R"(<object>
      <object><Camera depth="1" layers="Top"/></object>
      <object><Camera/></object>
      <object name="e" layer="Top"><SpriteRenderer sortingOrder="-9"/></object>
      <object name="d"><SpriteRenderer sortingLayer="Units0" sortingOrder="-9"/></object>
      <object name="c"><SpriteRenderer sortingOrder="2000000000"/></object>
      <object name="b"><SpriteRenderer/></object>
      <object name="a" at="0 0 1"><SpriteRenderer/></object>
      <object name="unseen" layer="Other"><SpriteRenderer/></object>
    </object>)");
  std::string order;
  for (const auto& seen : SeenRenderers()) order += seen.visual->Owner().Name();
  // The object on the layer Other is missing, as neither camera shows that layer.
  EXPECT_EQ(order, "abcde");
}

// The scale mirrors the sprite across and is zero in depth, and neither may keep it from being
// drawn.
TEST_F(View, DrawsAMirroredSpriteUprightAndManyInOneBatch) {
  const auto root = Spawn(R"(<object><Camera background="#000000"/>
      <object scale="-4 4 0"><SpriteRenderer sprite="Fixture/shapes"/></object></object>)");
  Window window({.offscreen = true});
  const PicturePtr frame = window.Capture();
  const auto at = [&](Vec2 world) {
    const Vec2 point = root->Get<Camera>()->WorldToScreenPoint(world);
    return Pixel::From(frame->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
  };
  EXPECT_EQ(at({2, 0}), Pixel::From(Color::Rgb(0xffd447)));
  // This point and the next lie equally far below and above the middle, so a sprite drawn upside
  // down would fail here.
  EXPECT_EQ(at({-3, -1.4f}), Pixel::From(Color::Rgb(0x2fb3ad)));
  EXPECT_EQ(at({-3, 1.4f}), Pixel::From(Color::Black()));

  for (int i = 0; i < 20; ++i) Spawn(R"(<object><SpriteRenderer sprite="UI/rays"/></object>)");
  // The mirrored sprite and the twenty new ones use two different pictures and still go out in a
  // single batch.
  EXPECT_EQ(window.Draw(), 1);
}

// Drawn at under half its size, a picture is taken from a halved copy, in which a checkerboard of
// single pixels is a plain grey, up to its odd last row and column.
TEST_F(View, ShrinksAnOddSizedPictureToItsMeanColour) {
  // 100 of 255 pixels is about 0.39, under the half at which the halved copy is used.
  constexpr int kSide = 255;
  constexpr int kDrawnSide = 100;
  const auto checkers = std::make_shared<Picture>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x)
      checkers->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color::Black());
  }
  const auto root = Spawn(R"(<object><Camera background="#000000"/>
      <object name="Board"><SpriteRenderer/></object></object>)");
  const Ref<SceneObject> board = root->FindChild("Board");
  board->Get<SpriteRenderer>()->sprite = Sprite::Whole(checkers);
  const Camera& camera = *root->Get<Camera>();
  // Pixels in one world unit, from which the next lines work out the scale that makes the board
  // 100 pixels wide.
  const float drawn = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
  const float side = board->Get<SpriteRenderer>()->LocalBounds().width * drawn;
  board->SetLocalScale(Vec3(kDrawnSide / side, kDrawnSide / side, 1));

  Window window({.offscreen = true});
  const PicturePtr frame = window.Capture();
  const Vec2 middle = camera.WorldToScreenPoint({0, 0});
  // Samples reach 33 pixels from the middle, clear of the board's edge at 50. Black and white
  // average 127.5, hence 128 give or take 2; an unhalved checkerboard would show samples far from
  // it.
  for (int dy = -kDrawnSide / 3; dy <= kDrawnSide / 3; dy += 7) {
    for (int dx = -kDrawnSide / 3; dx <= kDrawnSide / 3; dx += 5) {
      const Pixel pixel = Pixel::From(frame->GetPixel(int(middle.x) + dx, int(middle.y) + dy));
      EXPECT_NEAR(pixel.r, 128, 2) << dx << "," << dy;
      EXPECT_NEAR(pixel.g, 128, 2) << dx << "," << dy;
    }
  }
}

// A large picture has a page of its own, which outlives it for the next picture of the same PNG:
// that one must look the same, and one that is drawn smaller must not take the full-sized page.
TEST_F(View, APictureOfALargePngThatWasLetGoLooksTheSameWhenItComesBack) {
  // The two halves differ in colour, so a page that is mirrored, shifted or belongs to another
  // picture shows up in the comparison.
  Picture made(1100, 64);
  for (int y = 0; y < made.PixelHeight(); ++y) {
    for (int x = 0; x < made.PixelWidth(); ++x)
      made.SetPixel(x, y, x < 550 ? Color::Rgb(0xd04030) : Color::Rgb(0x3050c0));
  }
  const std::string png = made.ToPng();
  const auto root = Spawn(R"(<object><Camera background="#000000"/></object>)");
  const Camera& camera = *root->Get<Camera>();
  const float pixelsPerUnit =
      camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
  Window window({.offscreen = true});
  // Draws a new picture of the same PNG at the given width and returns the frame's pixels. The
  // board is destroyed and another frame run and drawn before returning, so that the next call
  // meets a picture that has been let go.
  const auto drawn = [&](float screenWidth) {
    const auto board = Spawn(R"(<object><SpriteRenderer/></object>)");
    board->Get<SpriteRenderer>()->sprite = Sprite::Whole(Picture::FromPng(png));
    const float scale =
        screenWidth / (board->Get<SpriteRenderer>()->LocalBounds().width * pixelsPerUnit);
    board->SetLocalScale(Vec3(scale, scale, 1));
    const PicturePtr frame = window.Capture();
    board->Destroy();
    RunFrames();
    window.Draw();
    const auto pixels = frame->Pixels();
    return std::vector<Pixel>(pixels.begin(), pixels.end());
  };
  // 1000 of 1100 pixels is more than half and 400 is less, so the calls alternate between the full
  // and the halved picture, and each size comes back after the other was drawn.
  const std::vector<Pixel> full = drawn(1000);
  const std::vector<Pixel> small = drawn(400);
  EXPECT_EQ(drawn(1000), full);
  // Without this, frames that showed no board at all would pass as equal.
  EXPECT_NE(small, full);
  EXPECT_EQ(drawn(400), small);
}

// Past a few atlas pages, those that the last frame did not draw from are let go, and their
// pictures come back on a new page when they are drawn again.
TEST_F(View, PicturesOfAnAtlasPageThatWasLetGoLookTheSameWhenDrawnAgain) {
  const auto root = Spawn(R"(<object><Camera background="#000000"/></object>)");
  const Camera& camera = *root->Get<Camera>();
  const float pixelsPerUnit =
      camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
  // Drawn at half their size, four fill a page.
  const auto group = [&](int first) {
    // Eight tiles make two pages for a group. Their red runs in steps of 15, up to 225 for the
    // last tile of the second group, so it fits a byte and no two tiles look alike.
    const auto parent = Spawn("<object/>");
    for (int i = first; i < first + 8; ++i) {
      const auto tile = Spawn(R"(<object><SpriteRenderer/></object>)", parent);
      const Pixel colour{std::uint8_t(i * 15), 90, 60, 255};
      tile->Get<SpriteRenderer>()->sprite =
          Sprite::Whole(std::make_shared<Picture>(1000, 1000, colour));
      const float scale = 500 / (tile->Get<SpriteRenderer>()->LocalBounds().width * pixelsPerUnit);
      tile->SetLocalScale(Vec3(scale, scale, 1));
      // Centres lie 60 pixels apart, from -240 to 180, for both groups alike.
      tile->SetLocalPosition(Vec3(float(i % 8 - 4) * 60 / pixelsPerUnit, 0, 0));
    }
    return parent;
  };
  const auto first = group(0);
  const auto second = group(8);
  Window window({.offscreen = true});
  second->SetActive(false);
  const PicturePtr before = window.Capture();
  // The first group is only switched off, so its pictures stay loaded while its pages go undrawn.
  // Two frames of the second group bring in that group's pages and leave the first group's out of
  // the last frame.
  first->SetActive(false);
  second->SetActive(true);
  window.Draw();
  window.Draw();
  second->SetActive(false);
  first->SetActive(true);
  const PicturePtr after = window.Capture();
  EXPECT_TRUE(std::ranges::equal(after->Pixels(), before->Pixels()));
}

// Without graphics acceleration SDL draws by itself. It once read outside the texture for a large
// picture that hangs over the top of the screen, and for any large quad that it fills as triangles
// rather than copies: turned, or upright but split along the other diagonal.
struct SoftwareCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  float degrees;
  Vec2 at;
  float scale;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// SoftwareCase.
void PrintTo(const SoftwareCase& drawn, std::ostream* out) {
  *out << drawn.name;
}

class SoftwareRenderer : public EngineTest, public ::testing::WithParamInterface<SoftwareCase> {
 protected:
  // A member, so that the variable is set before the test's body makes its Window, when SDL
  // chooses the driver.
  ScopedVariable driver_{"SDL_RENDER_DRIVER", "software"};
};

TEST_P(SoftwareRenderer, DrawsALargePictureFarIntoItsTextureWithItsOwnColours) {
  constexpr int kWidth = 3000;
  constexpr int kHeight = 1600;
  const Color left = Color::Rgb(0xe04a3a);
  const Color right = Color::Rgb(0x3a6ee0);
  const auto picture = std::make_shared<Picture>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) picture->SetPixel(x, y, x < kWidth / 2 ? left : right);
  }
  const auto root = Spawn(R"(<object><Camera background="#000000"/>
      <object name="Board"><SpriteRenderer/></object></object>)");
  const Ref<SceneObject> board = root->FindChild("Board");
  board->Get<SpriteRenderer>()->sprite = Sprite::Whole(picture);
  board->SetLocalPosition(Vec3(GetParam().at, 0));
  board->SetLocalScale(Vec3(GetParam().scale, GetParam().scale, 1));
  board->SetRotation(GetParam().degrees);

  Window window({.offscreen = true});
  const PicturePtr frame = window.Capture();
  const Rect bounds = board->Get<SpriteRenderer>()->LocalBounds();
  // Takes a fraction of the picture's width at half its height and follows the board's own
  // transform to the screen, so the same fraction meets the same part of the picture however it is
  // turned. The colours change at column 1500: 0.3 falls on column 900 and 0.7 on column 2100.
  const auto seen = [&](float across) {
    const Vec2 local(bounds.x + bounds.width * across, bounds.y + bounds.height / 2);
    const Vec2 point = root->Get<Camera>()->WorldToScreenPoint(board->LocalToWorld() * local);
    return Pixel::From(frame->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
  };
  EXPECT_EQ(seen(0.3f), Pixel::From(left));
  EXPECT_EQ(seen(0.7f), Pixel::From(right));
}

INSTANTIATE_TEST_SUITE_P(View, SoftwareRenderer,
                         ::testing::Values(SoftwareCase{"Upright", 0, {0, 0}, 1},
                                           SoftwareCase{"OverTheTop", 0, {0, 1.5f}, 1.4f},
                                           SoftwareCase{"Turned", 25, {0, 0}, 1},
                                           SoftwareCase{"TurnedAndLarge", 150, {0.5f, 0}, 1.6f}),
                         [](const auto& info) { return std::string(info.param.name); });
