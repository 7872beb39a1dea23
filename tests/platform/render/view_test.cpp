#include "platform/render/view.h"

#include <cstdlib>

#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/render/output/window.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

using View = EngineTest;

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
  EXPECT_EQ(order, "abcde");
}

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
  EXPECT_EQ(at({-3, -1.4f}), Pixel::From(Color::Rgb(0x2fb3ad)));
  EXPECT_EQ(at({-3, 1.4f}), Pixel::From(Color::Black()));

  for (int i = 0; i < 20; ++i) Spawn(R"(<object><SpriteRenderer sprite="UI/rays"/></object>)");
  EXPECT_EQ(window.Draw(), 1);
}

// Drawn at under half its size, a picture is taken from a halved copy, in which a checkerboard of
// single pixels is a plain grey, up to its odd last row and column.
TEST_F(View, ShrinksAnOddSizedPictureToItsMeanColour) {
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
  const float drawn = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
  const float side = board->Get<SpriteRenderer>()->LocalBounds().width * drawn;
  board->SetLocalScale(Vec3(kDrawnSide / side, kDrawnSide / side, 1));

  Window window({.offscreen = true});
  const PicturePtr frame = window.Capture();
  const Vec2 middle = camera.WorldToScreenPoint({0, 0});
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
  const std::vector<Pixel> full = drawn(1000);
  const std::vector<Pixel> small = drawn(400);
  EXPECT_EQ(drawn(1000), full);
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
    const auto parent = Spawn("<object/>");
    for (int i = first; i < first + 8; ++i) {
      const auto tile = Spawn(R"(<object><SpriteRenderer/></object>)", parent);
      const Pixel colour{std::uint8_t(i * 15), 90, 60, 255};
      tile->Get<SpriteRenderer>()->sprite =
          Sprite::Whole(std::make_shared<Picture>(1000, 1000, colour));
      const float scale = 500 / (tile->Get<SpriteRenderer>()->LocalBounds().width * pixelsPerUnit);
      tile->SetLocalScale(Vec3(scale, scale, 1));
      tile->SetLocalPosition(Vec3(float(i % 8 - 4) * 60 / pixelsPerUnit, 0, 0));
    }
    return parent;
  };
  const auto first = group(0);
  const auto second = group(8);
  Window window({.offscreen = true});
  second->SetActive(false);
  const PicturePtr before = window.Capture();
  first->SetActive(false);
  second->SetActive(true);
  window.Draw();
  window.Draw();
  second->SetActive(false);
  first->SetActive(true);
  const PicturePtr after = window.Capture();
  EXPECT_TRUE(std::ranges::equal(after->Pixels(), before->Pixels()));
}

// Without graphics acceleration SDL draws by itself. A large picture that hangs over the top of
// the screen once made it read outside the texture.
TEST_F(View, TheSoftwareRendererDrawsALargePictureThatTheScreenCuts) {
  const char* const chosen = std::getenv("SDL_RENDER_DRIVER");
  const std::string before = chosen ? chosen : "";
  setenv("SDL_RENDER_DRIVER", "software", 1);
  const auto root = Spawn(R"(<object><Camera background="#000000"/>
      <object at="0 1.5 0" scale="1.4 1.4 1"><SpriteRenderer/></object></object>)");
  root->Child(0)->Get<SpriteRenderer>()->sprite =
      Sprite::Whole(std::make_shared<Picture>(3000, 1600));
  Window window({.offscreen = true});
  EXPECT_TRUE(window.Capture());
  if (before.empty())
    unsetenv("SDL_RENDER_DRIVER");
  else
    setenv("SDL_RENDER_DRIVER", before.c_str(), 1);
}
