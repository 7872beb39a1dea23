// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/archive.h"
#include "platform/engine/curve.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/storage/files.h"
#include "platform/storage/install_folder.h"
#include "support/engine_test.h"

using Assets = EngineTest;

TEST_F(Assets, PicturesCountRowsFromTheBottomAndSizesInUnits) {
  const SpritePtr post = Resources().LoadSprite("Fixture/shapes#post");
  EXPECT_EQ(post->Bounds(), (Rect{-0.5f, 0, 1, 1}));
  EXPECT_EQ(post->picture->Width(), 200);
  // The triangle is wide at its foot.
  EXPECT_EQ(post->picture->GetPixel(240, 30).a, 1);
  EXPECT_EQ(post->picture->GetPixel(240, 170).a, 0);

  Picture made(2, 2);
  const Color faintRed = Pixel{255, 0, 0, 51}.ToColor();
  made.SetPixel(1, 0, faintRed);
  made.ResizeNearest(4, 4);
  const PicturePtr reread = Picture::FromPng(made.ToPng());
  EXPECT_EQ(reread->Width(), 2);
  EXPECT_EQ(reread->GetPixel(2, 1), faintRed);
  EXPECT_EQ(reread->GetPixel(2, 2), Color::Clear());
  EXPECT_FALSE(Picture::FromPng(made.ToPng().substr(0, 60)));
}

// The sheet gives the part of each sprite's rectangle that shows, with a margin of 8 transparent
// pixels kept around it; the rest of the rectangle is transparent. A sheet that does not give it
// draws the whole rectangle.
TEST_F(Assets, ASpriteDrawsOnlyThePartOfItsRectangleThatShows) {
  const SpritePtr post = Resources().LoadSprite("Fixture/shapes#post");
  EXPECT_GT(post->drawn.x, post->rect.x);
  EXPECT_LT(post->drawn.Right(), post->rect.Right());
  EXPECT_EQ(post->drawn.y, post->rect.y);
  const Picture& picture = *post->picture;
  const auto column = [&](int x) {
    float most = 0;
    for (int y = 0; y < picture.PixelHeight(); ++y) most = std::max(most, picture.GetPixel(x, y).a);
    return most;
  };
  const int left = static_cast<int>(post->drawn.x * kPixelsPerUnit);
  const int right = static_cast<int>(post->drawn.Right() * kPixelsPerUnit);
  for (int x = static_cast<int>(post->rect.x * kPixelsPerUnit); x < left + 8; ++x) {
    EXPECT_EQ(column(x), 0) << x;
  }
  EXPECT_GT(column(left + 8), 0);
  EXPECT_GT(column(right - 9), 0);
  for (int x = right - 8; x < static_cast<int>(post->rect.Right() * kPixelsPerUnit); ++x) {
    EXPECT_EQ(column(x), 0) << x;
  }

  AssetLibrary older([](const std::string& file) -> std::optional<std::string> {
    if (file.ends_with(".sheet")) return "post 100 0 100 100 0.5 0 0 0 0 0\n";
    return ReadFile(ContentFolder() / "resources/Fixture/shapes.png");
  });
  EXPECT_EQ(older.LoadSprite("Fixture/shapes#post")->drawn, post->rect);
  EXPECT_TRUE(older.LoadSprite("Fixture/shapes#post")->picture->solidParts.empty());
}

// The sheet also gives a rectangle within each sprite whose every pixel is opaque, and the
// picture keeps those of all its sprites.
TEST_F(Assets, ASpriteKnowsAWhollyOpaqueRectangleOfIt) {
  const SpritePtr post = Resources().LoadSprite("Fixture/shapes#post");
  const Rect solid = post->solid;
  EXPECT_GT(solid.width * solid.height, post->drawn.width * post->drawn.height / 5);
  EXPECT_EQ(solid.Intersection(post->drawn), solid);
  const Picture& picture = *post->picture;
  for (int y = int(solid.y * kPixelsPerUnit); y < int(solid.Top() * kPixelsPerUnit); ++y) {
    for (int x = int(solid.x * kPixelsPerUnit); x < int(solid.Right() * kPixelsPerUnit); ++x) {
      ASSERT_EQ(picture.GetPixel(x, y).a, 1) << x << "," << y;
    }
  }
  EXPECT_NE(std::ranges::find(picture.solidParts, solid), picture.solidParts.end());
}

TEST_F(Assets, AnArchiveListsItsPictureThenItsSpritesAndRefusesDamage) {
  std::string bytes = *ReadFile(ContentFolder() / "archives/AB/Sprite/Stage/stage1/stage1.zip");
  const Archive archive = Archive::Open(bytes);
  ASSERT_GT(archive.objects.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<Sprite>(archive.objects[1])->picture, archive.Main());

  bytes[bytes.size() / 2] ^= 1;
  EXPECT_FALSE(Archive::IsSound(bytes));
  EXPECT_THROW(Archive::Open("not an archive"), std::runtime_error);
}

TEST(Curves, EndExactlyAndKeepWithinTheirKeys) {
  for (const char* name : {"linear", "spring", "easeOutExpo", "easeInOutBack", "easeOutBounce"}) {
    EXPECT_EQ(Curve(name)(0), 0) << name;
    EXPECT_EQ(Curve(name)(1), 1) << name;
    EXPECT_NEAR(Curve(name)(0.999f), 1, 0.01) << name;
  }
  const Curve peak("0 0, 0.7 1.2, 1 1");
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(peak(t), 1.2001f);
  EXPECT_THROW(Curve("easeSideways"), std::invalid_argument);

  Curve early("0 0, 0.5 1");
  EXPECT_EQ(early(0.75f), 1);
  early.EndAt(1);
  EXPECT_LT(early(0.75f), 1);
  EXPECT_EQ(early(1), 1);
  early.EndAt(0);
  EXPECT_EQ(early(0.5f), 0.5f);
}

// While a window draws, workers decode PNGs from their loading. Their pixels are the same as those
// decoded on demand, a damaged one is still reported when it is needed, and a picture left undrawn
// for a few drawings is decoded again on demand.
TEST_F(Assets, APictureDecodedAheadIsTheSameAsOneDecodedOnDemand) {
  Picture made(300, 200);
  for (int y = 0; y < made.PixelHeight(); ++y) {
    for (int x = 0; x < made.PixelWidth(); ++x)
      made.SetPixel(x, y,
                    Pixel{std::uint8_t(x), std::uint8_t(y), 90, std::uint8_t(x + y)}.ToColor());
  }
  const std::string png = made.ToPng();
  std::string damaged = png;
  damaged[damaged.size() / 2] ^= 0x55;
  const auto expected = made.Pixels();

  Picture::DecodeAheadWhileDrawing(true);
  const PicturePtr soon = Picture::FromPng(png);
  const PicturePtr late = Picture::FromPng(png);
  const PicturePtr broken = Picture::FromPng(damaged);
  EXPECT_TRUE(std::ranges::equal(soon->Pixels(), expected));
  EXPECT_EQ(broken->GetPixel(5, 5), Color::Clear());
  RunFrames(3);
  Picture::AfterDrawing();
  Picture::DecodeAheadWhileDrawing(false);
  EXPECT_TRUE(std::ranges::equal(late->Pixels(), expected));
  EXPECT_EQ(TakeReports().size(), 1u);
}
