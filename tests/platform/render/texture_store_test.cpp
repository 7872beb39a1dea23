// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/texture_store.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/engine/report.h"

namespace {

class TextureStoreTest : public testing::Test {
 protected:
  const SDL_Texture* PlacedOn(const PicturePtr& picture) {
    return store_.Place(*picture, 0).texture;
  }

  static PicturePtr Made(int side) { return std::make_shared<Picture>(side, side); }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{
      SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer};
  TextureStore store_{renderer_.get()};
};

}  // namespace

// A few lasting pictures must not keep the rest of a shared page alive once its other pictures are
// gone: between frames the page is let go, and they move to the newest page when next drawn. A
// page that is still well used stays, though it is no longer the one being filled.
TEST_F(TextureStoreTest, LetsGoOfASharedPageThatHasMostlyEmptied) {
  const PicturePtr lasting = Made(100);
  std::vector<PicturePtr> passing = {Made(1000), Made(1000)};
  const SDL_Texture* first = PlacedOn(lasting);
  for (const PicturePtr& each : passing) ASSERT_EQ(PlacedOn(each), first);
  const PicturePtr newest = Made(1000);
  const SDL_Texture* second = PlacedOn(newest);
  ASSERT_NE(second, first);

  store_.Sweep();
  EXPECT_EQ(PlacedOn(lasting), first);
  EXPECT_EQ(PlacedOn(newest), second);

  passing.clear();
  store_.Sweep();
  EXPECT_EQ(PlacedOn(lasting), second);
  store_.Sweep();
  EXPECT_EQ(PlacedOn(lasting), second);
}

// Going back to a large picture finds its own page again, and what the game read of the picture
// meanwhile is let go rather than kept beside the page.
TEST_F(TextureStoreTest, ALargePictureThatFindsItsPageAgainLetsGoOfItsPixels) {
  const std::string png = Picture(1100, 50).ToPng();
  PicturePtr first = Picture::FromPng(png);
  const SDL_Texture* page = PlacedOn(first);
  first.reset();
  store_.Sweep();

  const PicturePtr again = Picture::FromPng(png);
  again->GetPixel(0, 0);
  ASSERT_TRUE(again->IsDecoded());
  EXPECT_EQ(PlacedOn(again), page);
  EXPECT_FALSE(again->IsDecoded());
}

// A large picture that stays loaded but goes undrawn lets go of its page after a while, and is
// uploaded again from its PNG, which it decodes and gives up, when next drawn. One drawn every
// frame keeps its page, and what the game reads of it stays decoded beside it.
TEST_F(TextureStoreTest, ALargePictureLeftUndrawnLetsGoOfItsPageUntilDrawnAgain) {
  const PicturePtr drawn = Picture::FromPng(Picture(1100, 50, Pixel{9, 9, 9, 255}).ToPng());
  const PicturePtr idle = Picture::FromPng(Picture(1100, 50).ToPng());
  PlacedOn(idle);
  for (int frame = 0; frame < 1000; ++frame) {
    store_.Sweep();
    PlacedOn(drawn);
  }
  for (const PicturePtr& each : {drawn, idle}) {
    each->GetPixel(0, 0);
    ASSERT_NE(PlacedOn(each), nullptr);
  }
  EXPECT_TRUE(drawn->IsDecoded());
  EXPECT_FALSE(idle->IsDecoded());
}

// A PNG that turns out to be damaged only as it is read is drawn blank, and told of, whether it is
// read whole or halved as it is read, and whether by a worker or on the spot.
TEST_F(TextureStoreTest, DrawsADamagedPngBlankAndTellsOfIt) {
  std::string png = Picture(600, 400, Pixel{200, 10, 10, 255}).ToPng();
  png[png.find("IDAT") + 8] ^= 0x5a;
  for (const int level : {0, 1}) {
    for (const bool wait : {true, false}) {
      SCOPED_TRACE(fmt::format("level {}, {}", level, wait ? "on the spot" : "by a worker"));
      const PicturePtr picture = Picture::FromPng(png);
      ASSERT_TRUE(picture);
      const TextureStore::Placement* placed = wait ? &store_.Place(*picture, level) : nullptr;
      for (int tries = 0; !placed && tries < 500; ++tries) {
        placed = store_.TryPlace(*picture, level);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      ASSERT_TRUE(placed);
      EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::HasSubstr("left blank")));
    }
  }
}
